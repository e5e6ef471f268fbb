#include "chart_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/fixed_format.h"
#include "calc/puller_selection.h"
#include "chart_data.h"
#include "chart_formula_band.h"
#include "docs/program_title.h"

namespace morx::table {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

struct FitStyle {
    QColor colour;
    Qt::PenStyle dash;
    const char* caption;  // as the fit buttons read
};
// Apart in hue and in dash, so that the chart also reads from a black-and-white printer.
const FitStyle kFitStyles[] = {
    {QColor(0x1b, 0x4f, 0x9c), Qt::SolidLine, "n6 (Гп)"},
    {QColor(0x2a, 0x8a, 0x3a), Qt::DashLine, "m6 (Тп)"},
    {QColor(0xd0, 0x5a, 0x0c), Qt::DashDotLine, "k6 (Нп)"},
};
const QColor kInk(0x20, 0x20, 0x20);
const QColor kGrey(0x6a, 0x6a, 0x6a);
const QColor kGrid(0xe4, 0xe4, 0xe4);
const QColor kHydraulicFill(0xf8, 0xdc, 0xd6);
const QColor kHydraulicInk(0xa3, 0x2a, 0x1e);
const QColor kUndeterminedFill(0xe2, 0xe2, 0xe2);
const char* const kHydraulicLabel = "Гидропрессовый способ";
const char* const kFontFamily = "DejaVu Sans";

// The longest designation text a column may have before it is shortened, in mm.
constexpr double kLongestDesignationColumn = 34;

// Light for the smallest puller of the series, dark for the largest.
QColor CapacityColour(int rank, int count) {
    static const QColor stops[] = {
        {0xde, 0xeb, 0xf7}, {0x9e, 0xca, 0xe1}, {0x42, 0x92, 0xc6}, {0x08, 0x45, 0x94}};
    const double t = count > 1 ? static_cast<double>(rank) / (count - 1) : 0.5;
    const int i = std::min(2, static_cast<int>(t * 3));
    const double u = t * 3 - i;
    auto mix = [u](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * u)); };
    return QColor(mix(stops[i].red(), stops[i + 1].red()), mix(stops[i].green(), stops[i + 1].green()),
                  mix(stops[i].blue(), stops[i + 1].blue()));
}

bool IsDark(const QColor& colour) { return colour.lightnessF() < 0.55; }

// 1, 2 or 5 times a power of ten: the smallest step that cuts `span` into at most `most` steps.
double NiceStep(double span, int most) {
    const double raw = span / most;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw * (1 - 1e-9)) return m * power;
    }
    return 10 * power;
}

struct DesignationLabel {
    double x;
    QStringList columns;
};

struct DesignationLayout {
    bool rotated = false;
    double points = 7;
    double length = 0;  // the band depth the texts need, device units
    std::vector<DesignationLabel> labels;
};

class ChartPage {
public:
    ChartPage(QPainter& painter, const QRectF& page, double dotsPerMm, const ChartData& data,
              const std::string& separator)
        : p_(painter), data_(data), separator_(separator), mm_(dotsPerMm) {
        sheet_ = page.adjusted(Mm(12), Mm(11), -Mm(12), -Mm(9));
    }

    void Draw() {
        const double headerBottom = DrawHeader();
        plot_.setLeft(sheet_.left() + Mm(19));
        plot_.setRight(sheet_.right() - Mm(17));
        xMin_ = data_.diameters.front() - 2.5;
        xMax_ = data_.diameters.back() + 2.5;

        const DesignationLayout designations = LayOutDesignations();
        const double footerTop = sheet_.bottom() - Mm(3.5);
        const double bandTop = footerTop - Mm(1.5) - std::max(designations.length + Mm(1.5), Mm(8));
        const double rowHeight = Mm(5.2);
        const double stripTop = bandTop - Mm(2.5) - 3 * rowHeight;
        const double stripCaptionTop = stripTop - Mm(4.2);
        const double ticksTop = stripCaptionTop - Mm(5.2);

        ChooseYScale();
        plot_.setTop(headerBottom + Mm(6) + (zoneInPlot_ ? 0 : Mm(12)));
        plot_.setBottom(ticksTop - Mm(1));

        DrawHydraulicZone();
        DrawGrid();
        DrawCapacities();
        DrawFormulaBands();
        DrawForces();
        if (zoneInPlot_) ZoneLabel(QRectF(plot_.topLeft(), QPointF(plot_.right(), Y(kHydraulicAboveTonnes))));
        DrawAxes();
        DrawStrips(stripCaptionTop, stripTop, rowHeight);
        DrawDesignations(designations, bandTop);
        DrawFooter(footerTop);
    }

private:
    double Mm(double v) const { return v * mm_; }

    QFont Font(double points, bool bold = false) const {
        QFont font(kFontFamily);
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, p_.device()); }

    double X(double d) const { return plot_.left() + (d - xMin_) / (xMax_ - xMin_) * plot_.width(); }
    double Y(double tonnes) const { return plot_.bottom() - tonnes / yTop_ * plot_.height(); }

    QString Number(double value, double step) const {
        const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
        return Q(FormatFixed(static_cast<Working>(value), decimals, separator_));
    }

    void Text(const QRectF& box, int flags, const QString& text, const QFont& font, const QColor& colour) {
        p_.setFont(font);
        p_.setPen(colour);
        p_.drawText(box, flags, text);
    }

    static QString LegendText(const FitStyle& style) { return QString("Посадка ") + style.caption; }
    static constexpr const char* kFormulaLegend = "Расчет по натягу, от–до";

    QString SeriesText() const {
        QStringList texts;
        for (const ChartCapacity& capacity : data_.capacities) texts << Q(capacity.text);
        return texts.join("; ");
    }

    // Series, bearing type and standard on the left, the legend of the fits on the right.
    double DrawHeader() {
        const double legendWidth = Mm(48);
        const double width = sheet_.width() - legendWidth - Mm(4);
        double titlePoints = 15;
        while (titlePoints > 10 &&
               Metrics(Font(titlePoints, true)).horizontalAdvance(Q(data_.caption)) > width)
            titlePoints -= 0.5;
        QRectF line(sheet_.left(), sheet_.top(), width, Mm(7.5));
        Text(line, Qt::AlignLeft | Qt::AlignVCenter, Q(data_.caption), Font(titlePoints, true), kInk);
        line.translate(0, Mm(7.5));
        line.setHeight(Mm(5.5));
        const QString type =
            Metrics(Font(10)).elidedText(Q(data_.typeCaption), Qt::ElideRight, width - Mm(40));
        Text(line, Qt::AlignLeft | Qt::AlignVCenter, type + "      " + Q(data_.gost), Font(10), kInk);
        line.translate(0, Mm(5.5));
        line.setHeight(Mm(5));
        const QString series =
            data_.standardSeries ? "стандартный ряд съемников " : "ряд съемников пользователя ";
        Text(line, Qt::AlignLeft | Qt::AlignVCenter,
             "Сила распрессовки P = f(d) по посадкам и необходимый съемник;  " + series + SeriesText() + " т",
             Font(8.5), kGrey);

        const QFont legendFont = Font(9);
        double textWidth = 0;
        for (const FitStyle& style : kFitStyles)
            textWidth = std::max(textWidth, Metrics(legendFont).horizontalAdvance(LegendText(style)));
        const bool formulaBand = HasFormulaBand(data_);
        if (formulaBand)
            textWidth = std::max(textWidth, Metrics(legendFont).horizontalAdvance(kFormulaLegend));
        QRectF row(sheet_.right() - textWidth - Mm(17), sheet_.top() + Mm(1), textWidth + Mm(17), Mm(5));
        for (const FitStyle& style : kFitStyles) {
            p_.setPen(QPen(style.colour, Mm(0.6), style.dash, Qt::FlatCap));
            const double y = row.center().y();
            p_.drawLine(QPointF(row.left(), y), QPointF(row.left() + Mm(14), y));
            Text(row.adjusted(Mm(17), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, LegendText(style),
                 legendFont, kInk);
            row.translate(0, Mm(5));
        }
        if (formulaBand) FormulaLegend(row, legendFont);
        return line.bottom();
    }

    // One swatch with the three fits' shades side by side, and its text.
    void FormulaLegend(const QRectF& row, const QFont& font) {
        const double y = row.center().y();
        for (std::size_t f = 0; f < std::size(kFitStyles); ++f) {
            const QRectF swatch(row.left() + f * Mm(14) / 3, y - Mm(1.3), Mm(14) / 3, Mm(2.6));
            p_.fillRect(swatch, FormulaFill(kFitStyles[f].colour));
        }
        Text(row.adjusted(Mm(17), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, kFormulaLegend, font, kInk);
    }

    void DrawFormulaBands() {
        for (std::size_t f = 0; f < data_.fits.size(); ++f) {
            DrawFormulaBand(
                p_, plot_, data_.diameters, data_.fits[f].formulaT, FormulaFill(kFitStyles[f].colour),
                [this](double d, double tonnes) { return QPointF(X(d), Y(tonnes)); }, Mm(1.2));
        }
    }

    // The scale holds every force and every puller the strips use; the hydraulic zone is
    // inside the plot when the forces come near it, otherwise it is a band above an axis break.
    void ChooseYScale() {
        double need = FormulaBandTop(data_);
        bool hydraulic = false;
        for (const FitColumn& column : data_.fits) {
            for (Working force : column.force) need = std::max(need, static_cast<double>(force));
            for (const PullerChoice& choice : column.pullers) {
                if (choice.kind == PullerChoice::Kind::capacity)
                    need = std::max(need, static_cast<double>(data_.capacities[choice.rank].tonnes));
                hydraulic |= choice.kind == PullerChoice::Kind::hydraulic;
            }
        }
        zoneInPlot_ = hydraulic || need * 1.15 >= kHydraulicAboveTonnes;
        const double top =
            zoneInPlot_ ? std::max(need * 1.08, kHydraulicAboveTonnes * 1.2) : std::max(need * 1.15, 1.0);
        yStep_ = NiceStep(top, 8);
        yTop_ = std::ceil(top / yStep_ - 1e-9) * yStep_;
    }

    void ZoneLabel(const QRectF& zone) {
        const QFont font = Font(9.5, true);
        const QString text =
            QString(kHydraulicLabel) + "  (P > " + QString::number(kHydraulicAboveTonnes) + " т)";
        const double width = Metrics(font).horizontalAdvance(text) + Mm(3);
        QRectF box(zone.left() + Mm(3), zone.top() + Mm(1.5), width, Mm(5.5));
        if (zone.height() < Mm(8.5)) box.moveCenter(QPointF(zone.center().x(), zone.center().y()));
        p_.fillRect(box, QColor(255, 255, 255, 190));
        Text(box, Qt::AlignCenter, text, font, kHydraulicInk);
    }

    void DrawHydraulicZone() {
        if (zoneInPlot_) {
            const QRectF zone(QPointF(plot_.left(), plot_.top()),
                              QPointF(plot_.right(), Y(kHydraulicAboveTonnes)));
            p_.fillRect(zone, kHydraulicFill);
            return;
        }
        // Above a break in the P axis: the zone holds no force of this series.
        const QRectF band(QPointF(plot_.left(), plot_.top() - Mm(12)),
                          QPointF(plot_.right(), plot_.top() - Mm(5.5)));
        p_.fillRect(band, kHydraulicFill);
        ZoneLabel(band);
        p_.setPen(QPen(kInk, Mm(0.25)));
        p_.drawLine(band.bottomLeft(), band.bottomRight());
        p_.drawLine(band.topLeft(), band.bottomLeft());
        for (double y : {band.bottom() + Mm(2.2), band.bottom() + Mm(3.2)}) {
            p_.drawLine(QPointF(plot_.left() - Mm(1.2), y + Mm(0.5)),
                        QPointF(plot_.left() + Mm(1.2), y - Mm(0.5)));
        }
        Text(QRectF(plot_.left() - Mm(12), band.bottom() - Mm(2), Mm(10.5), Mm(4)),
             Qt::AlignRight | Qt::AlignVCenter, QString::number(kHydraulicAboveTonnes), Font(7.5), kInk);
    }

    // Labelled steps of d: the smallest of 5, 10, 20, 25, 50, 100 ... whose labels do not touch.
    // The label's width is taken from the face's design, not from the metrics of the font the
    // system rasterises, so that every system chooses the same steps: three digits of the
    // chart's face at 7.5 pt (0.64 em each: 3 × 0.64 × 7.5 pt = 5.1 mm) and a gap of 2.5 mm.
    double XStep() const {
        const double labelWidth = Mm(5.1 + 2.5);
        for (double step : {5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0}) {
            if (X(xMin_ + step) - X(xMin_) >= labelWidth) return step;
        }
        return 500;
    }

    void DrawGrid() {
        p_.setPen(QPen(kGrid, Mm(0.2)));
        const double step = XStep();
        for (double d = std::ceil(data_.diameters.front() / step) * step; d <= data_.diameters.back();
             d += step)
            p_.drawLine(QPointF(X(d), plot_.top()), QPointF(X(d), plot_.bottom()));
        for (double t = yStep_; t < yTop_ + yStep_ / 2; t += yStep_)
            p_.drawLine(QPointF(plot_.left(), Y(t)), QPointF(plot_.right(), Y(t)));
    }

    // A line per capacity of the series, labelled on the right; labels that would touch are
    // moved apart and joined to their line.
    void DrawCapacities() {
        struct Label {
            double line, y;
            int rank;
        };
        std::vector<Label> labels;
        const int count = static_cast<int>(data_.capacities.size());
        for (int k = 0; k < count; ++k) {
            const double tonnes = static_cast<double>(data_.capacities[k].tonnes);
            if (tonnes > yTop_ + 1e-9) continue;
            p_.setPen(QPen(kGrey, Mm(0.3)));
            p_.drawLine(QPointF(plot_.left(), Y(tonnes)), QPointF(plot_.right(), Y(tonnes)));
            labels.push_back({Y(tonnes), Y(tonnes), k});
        }
        const QFont font = Font(7.5, true);
        const double height = Metrics(font).height() * 1.02;
        for (std::size_t i = 1; i < labels.size(); ++i)  // upwards from the smallest
            labels[i].y = std::min(labels[i].y, labels[i - 1].y - height);
        if (!labels.empty() && labels.back().y < plot_.top() + height / 2) {
            labels.back().y = plot_.top() + height / 2;
            for (std::size_t i = labels.size() - 1; i-- > 0;)
                labels[i].y = std::max(labels[i].y, labels[i + 1].y + height);
        }
        for (const Label& label : labels) {
            const double x = plot_.right();
            p_.setPen(QPen(kGrey, Mm(0.2)));
            p_.drawLine(QPointF(x, label.line), QPointF(x + Mm(1.2), label.line));
            p_.drawLine(QPointF(x + Mm(1.2), label.line), QPointF(x + Mm(2.4), label.y));
            const QRectF chip(x + Mm(2.6), label.y - Mm(1), Mm(2), Mm(2));
            p_.fillRect(chip, CapacityColour(label.rank, count));
            Text(QRectF(x + Mm(5.2), label.y - height / 2, Mm(12), height), Qt::AlignLeft | Qt::AlignVCenter,
                 Q(data_.capacities[label.rank].text) + " т", font, kInk);
        }
    }

    void DrawForces() {
        p_.save();
        p_.setClipRect(plot_);
        p_.setRenderHint(QPainter::Antialiasing);
        for (std::size_t f = 0; f < data_.fits.size(); ++f) {
            const FitColumn& column = data_.fits[f];
            QPainterPath path;
            for (std::size_t i = 0; i < column.force.size(); ++i) {
                const QPointF point(X(data_.diameters[i]), Y(static_cast<double>(column.force[i])));
                if (i == 0)
                    path.moveTo(point);
                else
                    path.lineTo(point);
            }
            if (column.force.size() == 1) path.lineTo(path.currentPosition() + QPointF(Mm(0.01), 0));
            p_.setPen(QPen(kFitStyles[f].colour, Mm(0.6), kFitStyles[f].dash, Qt::RoundCap, Qt::RoundJoin));
            p_.drawPath(path);
        }
        p_.restore();
    }

    void DrawAxes() {
        p_.setPen(QPen(kInk, Mm(0.3)));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(plot_);
        const QFont font = Font(7.5);
        for (double t = 0; t < yTop_ + yStep_ / 2; t += yStep_) {
            p_.setPen(QPen(kInk, Mm(0.25)));
            p_.drawLine(QPointF(plot_.left() - Mm(1), Y(t)), QPointF(plot_.left(), Y(t)));
            Text(QRectF(plot_.left() - Mm(12), Y(t) - Mm(2), Mm(10.5), Mm(4)),
                 Qt::AlignRight | Qt::AlignVCenter, Number(t, yStep_), font, kInk);
        }
        const double titleTop = zoneInPlot_ ? plot_.top() - Mm(5.5) : plot_.top() - Mm(12.5);
        Text(QRectF(plot_.left() - Mm(14), titleTop, Mm(12.5), Mm(4.5)), Qt::AlignRight | Qt::AlignVCenter,
             "P, т", Font(9, true), kInk);

        const double step = XStep();
        p_.setPen(QPen(kInk, Mm(0.2)));
        // Small ticks at every valid diameter, or every second one where they would crowd.
        const int minor = X(xMin_ + 5) - X(xMin_) >= Mm(1.8) ? 5 : 10;
        if (X(xMin_ + minor) - X(xMin_) >= Mm(1.8)) {
            for (std::int32_t d : data_.diameters) {
                if (d % minor == 0)
                    p_.drawLine(QPointF(X(d), plot_.bottom()), QPointF(X(d), plot_.bottom() + Mm(0.7)));
            }
        }
        for (double d = std::ceil(data_.diameters.front() / step) * step; d <= data_.diameters.back();
             d += step) {
            p_.setPen(QPen(kInk, Mm(0.25)));
            p_.drawLine(QPointF(X(d), plot_.bottom()), QPointF(X(d), plot_.bottom() + Mm(1.3)));
            Text(QRectF(X(d) - Mm(6), plot_.bottom() + Mm(1.3), Mm(12), Mm(3.6)),
                 Qt::AlignHCenter | Qt::AlignTop, QString::number(d), font, kInk);
        }
        Text(QRectF(plot_.right() + Mm(4), plot_.bottom() + Mm(1), Mm(13), Mm(4)),
             Qt::AlignLeft | Qt::AlignTop, "d, мм", Font(9, true), kInk);
    }

    // Per fit, the puller for each diameter as bands of equal choice along the d axis.
    void DrawStrips(double captionTop, double top, double rowHeight) {
        const QString source =
            data_.standardSeries ? "по стандартной таблице" : "по силе распрессовки из ряда пользователя";
        QString caption = "Необходимый съемник, т — " + source + ";   H — гидропрессовый способ";
        if (!data_.standardSeries) caption += ";   — — съемник не определен";
        Text(QRectF(plot_.left(), captionTop, plot_.width(), Mm(4)), Qt::AlignLeft | Qt::AlignVCenter,
             caption, Font(8), kInk);

        const int count = static_cast<int>(data_.capacities.size());
        for (std::size_t f = 0; f < data_.fits.size(); ++f) {
            const double y = top + f * rowHeight;
            const QRectF row(plot_.left(), y, plot_.width(), rowHeight - Mm(0.7));
            Text(QRectF(sheet_.left(), y, plot_.left() - sheet_.left() - Mm(1.5), row.height()),
                 Qt::AlignRight | Qt::AlignVCenter, kFitStyles[f].caption, Font(7.5, true),
                 kFitStyles[f].colour);
            const auto& pullers = data_.fits[f].pullers;
            for (std::size_t first = 0; first < pullers.size();) {
                std::size_t last = first;
                while (last + 1 < pullers.size() && pullers[last + 1].text == pullers[first].text) ++last;
                const PullerChoice& choice = pullers[first];
                const QRectF band(QPointF(X(data_.diameters[first] - 2.5), row.top()),
                                  QPointF(X(data_.diameters[last] + 2.5), row.bottom()));
                QColor fill = kUndeterminedFill, ink = kInk;
                QString text = "—";
                if (choice.kind == PullerChoice::Kind::capacity) {
                    fill = CapacityColour(choice.rank, count);
                    ink = IsDark(fill) ? Qt::white : kInk;
                    text = Q(choice.text);
                } else if (choice.kind == PullerChoice::Kind::hydraulic) {
                    fill = kHydraulicFill;
                    ink = kHydraulicInk;
                    text = "H";
                }
                p_.fillRect(band, fill);
                p_.setPen(QPen(Qt::white, Mm(0.3)));
                p_.drawLine(band.topLeft(), band.bottomLeft());
                for (double points : {8.0, 6.5, 5.0}) {
                    const QFont font = Font(points, true);
                    if (Metrics(font).horizontalAdvance(text) + Mm(0.8) <= band.width()) {
                        Text(band, Qt::AlignCenter, text, font, ink);
                        break;
                    }
                }
                first = last + 1;
            }
            p_.setPen(QPen(kGrey, Mm(0.2)));
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(row);
        }
    }

    // Each designation stands at its diameter: across when every one fits its room, else
    // rotated in as many columns as the room allows; smaller type before shortened text.
    DesignationLayout LayOutDesignations() const {
        std::vector<std::size_t> marked;
        for (std::size_t i = 0; i < data_.designations.size(); ++i)
            if (!data_.designations[i].empty()) marked.push_back(i);
        std::vector<double> room(marked.size());
        for (std::size_t k = 0; k < marked.size(); ++k) {
            const double x = X(data_.diameters[marked[k]]);
            double half = Mm(25);
            if (k > 0) half = std::min(half, (x - X(data_.diameters[marked[k - 1]])) / 2);
            if (k + 1 < marked.size()) half = std::min(half, (X(data_.diameters[marked[k + 1]]) - x) / 2);
            room[k] = 2 * half - Mm(0.6);
        }
        auto texts = [&](std::size_t k) {
            QStringList list;
            for (const std::string& text : data_.designations[marked[k]]) list << Q(text);
            return list;
        };

        DesignationLayout layout;
        {
            const QFontMetricsF metrics = Metrics(Font(7));
            bool fits = true;
            for (std::size_t k = 0; k < marked.size() && fits; ++k) {
                const QStringList list = texts(k);
                for (const QString& text : list) fits &= metrics.horizontalAdvance(text) <= room[k];
                layout.labels.push_back({X(data_.diameters[marked[k]]), list});
                layout.length = std::max(layout.length, list.size() * metrics.height());
            }
            if (fits && layout.length <= Mm(kLongestDesignationColumn)) return layout;
        }
        const double longest = Mm(kLongestDesignationColumn);
        for (double points : {7.0, 6.5, 6.0, 5.5, 5.0}) {
            const QFontMetricsF metrics = Metrics(Font(points));
            layout = DesignationLayout{true, points, 0, {}};
            bool fits = true;
            for (std::size_t k = 0; k < marked.size(); ++k) {
                const QStringList list = texts(k);
                const int most = std::clamp(static_cast<int>(room[k] / metrics.height()), 1,
                                            static_cast<int>(list.size()));
                QStringList columns;
                double length = 0;
                for (int count = 1; count <= most; ++count) {
                    columns.clear();
                    const int per = (static_cast<int>(list.size()) + count - 1) / count;
                    for (int first = 0; first < list.size(); first += per)
                        columns << list.mid(first, per).join(", ");
                    length = 0;
                    for (const QString& column : columns)
                        length = std::max(length, metrics.horizontalAdvance(column));
                    if (length <= longest) break;
                }
                if (length > longest) {
                    fits = false;
                    for (QString& column : columns)
                        column = metrics.elidedText(column, Qt::ElideRight, longest);
                    length = longest;
                }
                layout.length = std::max(layout.length, length);
                layout.labels.push_back({X(data_.diameters[marked[k]]), columns});
            }
            if (fits) break;
        }
        return layout;
    }

    void DrawDesignations(const DesignationLayout& layout, double top) {
        Text(QRectF(sheet_.left(), top + Mm(0.5), plot_.left() - sheet_.left() - Mm(1.5), Mm(4)),
             Qt::AlignRight | Qt::AlignVCenter, "Обозначения", Font(6.5), kInk);
        p_.setPen(QPen(kGrey, Mm(0.2)));
        p_.drawLine(QPointF(plot_.left(), top), QPointF(plot_.right(), top));
        const QFont font = Font(layout.points);
        const double lineHeight = Metrics(font).height();
        for (const DesignationLabel& label : layout.labels) {
            p_.setPen(QPen(kGrey, Mm(0.2)));
            p_.drawLine(QPointF(label.x, top - Mm(0.8)), QPointF(label.x, top + Mm(0.4)));
            if (!layout.rotated) {
                for (int i = 0; i < label.columns.size(); ++i) {
                    Text(QRectF(label.x - Mm(15), top + Mm(0.8) + i * lineHeight, Mm(30), lineHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter, label.columns[i], font, kInk);
                }
                continue;
            }
            p_.save();
            p_.translate(label.x, top + Mm(0.8));
            p_.rotate(-90);  // reading upwards, each column ending at the axis side
            const double width = label.columns.size() * lineHeight;
            for (int i = 0; i < label.columns.size(); ++i) {
                const double offset = -width / 2 + i * lineHeight;
                Text(QRectF(-Mm(kLongestDesignationColumn) - Mm(1), offset,
                            Mm(kLongestDesignationColumn) + Mm(1), lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, label.columns[i], font, kInk);
            }
            p_.restore();
        }
    }

    void DrawFooter(double top) {
        const QRectF line(sheet_.left(), top, sheet_.width(), sheet_.bottom() - top);
        const QFont font = Font(7);
        Text(line, Qt::AlignLeft | Qt::AlignVCenter, QString(kProgramTitle) + " — morx-table", font, kGrey);
        Text(line, Qt::AlignRight | Qt::AlignVCenter,
             QString("Узел каталога %1;  d = %2…%3 мм")
                 .arg(data_.node)
                 .arg(data_.diameters.front())
                 .arg(data_.diameters.back()),
             font, kGrey);
    }

    QPainter& p_;
    const ChartData& data_;
    const std::string& separator_;
    const double mm_;
    QRectF sheet_, plot_;
    double xMin_ = 0, xMax_ = 1;
    double yTop_ = 1, yStep_ = 1;
    bool zoneInPlot_ = true;
};

}  // namespace

void DrawChartPage(QPainter& painter, const QRectF& page, double dotsPerMm, const ChartData& data,
                   const std::string& separator) {
    ChartPage(painter, page, dotsPerMm, data, separator).Draw();
}

}  // namespace morx::table
