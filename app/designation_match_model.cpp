#include "app/designation_match_model.h"

#include <QSize>
#include <algorithm>

#include "calc/catalogue.h"

namespace morx {

// The rows the old and the new matches share are changed in place and only the difference in
// count is removed or added: a reset would have the list drop its layout and repaint its header
// and scroll bar on every key, though neither changes.
void DesignationMatchModel::SetMatches(std::vector<DesignationMatch> matches) {
    const int before = rowCount();
    const auto firstBegins = std::find_if(matches.begin(), matches.end(),
                                          [](const DesignationMatch& match) { return match.onlyBegins; });
    const int heading = firstBegins == matches.end() ? -1 : static_cast<int>(firstBegins - matches.begin());
    const int after = static_cast<int>(matches.size()) + (heading >= 0 ? 1 : 0);
    if (after < before) beginRemoveRows({}, after, before - 1);
    if (after > before) beginInsertRows({}, before, after - 1);
    matches_ = std::move(matches);
    headingRow_ = heading;
    if (after < before) endRemoveRows();
    if (after > before) endInsertRows();
    if (const int kept = std::min(before, after); kept > 0)
        emit dataChanged(index(0, 0), index(kept - 1, ColumnCount - 1));
}

QString DesignationMatchModel::HeadingText() { return QStringLiteral("Начинаются с набранного:"); }

int DesignationMatchModel::ChoosableRow(int from, int step) const {
    for (int row = from; row >= 0 && row < rowCount(); row += step)
        if (!IsHeading(row) && Match(row).inRange) return row;
    return -1;
}

QString DesignationMatchModel::CellText(const DesignationMatch& match, Column column) {
    const CatalogueNode& series = Catalogue()[match.node];
    switch (column) {
        case DesignationColumn:
            return QString::fromStdString(match.designation);
        case IsoColumn:
            return QString::fromStdString(match.iso);
        case ReadColumn: {  // the system, and what its reading set aside, the note on a line of its own
            if (match.onlyBegins) return {};  // no reading: the designation only begins with the text
            QString read = match.readAs == MarkingSystem::Gost  ? QStringLiteral("ГОСТ")
                           : match.readAs == MarkingSystem::Iso ? QStringLiteral("ISO")
                                                                : QStringLiteral("по размерам");
            QString aside = QString::fromStdString(match.setAside);
            const QString note = QStringLiteral(": в каталоге нет, ");
            const qsizetype noteAt = aside.indexOf(note);
            if (noteAt >= 0) aside = aside.left(noteAt) + u'\n' + aside.mid(noteAt + 2);
            return aside.isEmpty() ? read : read + QStringLiteral(", ") + aside;
        }
        case BearingColumn: {  // a type without series under it is its own series: one line
            const QString type = QString::fromUtf8(TypeCaption(series));
            return series.level > 1 ? type + u'\n' + QString::fromUtf8(series.caption) : type;
        }
        case DiameterColumn: {
            const QString bore = QStringLiteral("d = %1 мм").arg(match.d);
            return match.inRange ? bore : bore + QStringLiteral(" — нет данных для расчета");
        }
        case SizeColumn:  // "d×D×B", "d×D×T" for a tapered roller bearing
            return match.dimensions ? QString::fromStdString(DimensionsText(*match.dimensions))
                                    : QStringLiteral("—");
        case ColumnCount:
            break;
    }
    return {};
}

int DesignationMatchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(matches_.size()) + (headingRow_ >= 0 ? 1 : 0);
}

int DesignationMatchModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DesignationMatchModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::SizeHintRole && rowHeight_ > 0) return QSize(-1, rowHeight_);
    if (IsHeading(index.row())) {  // one text over the whole row, which the list spans
        if (role == Qt::AccessibleDescriptionRole) return QStringLiteral("заголовок");
        return role == Qt::DisplayRole && index.column() == 0 ? HeadingText() : QVariant();
    }
    if (role == Qt::AccessibleDescriptionRole && !Match(index.row()).inRange)
        return QStringLiteral("нельзя выбрать: нет данных для расчета");
    if (role != Qt::DisplayRole) return {};
    return CellText(Match(index.row()), static_cast<Column>(index.column()));
}

QVariant DesignationMatchModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case DesignationColumn:
            return QStringLiteral("Обозначение");
        case IsoColumn:
            return QStringLiteral("ISO");
        case ReadColumn:
            return QStringLiteral("Прочитано");
        case BearingColumn:
            return QStringLiteral("Тип и серия подшипника");
        case DiameterColumn:
            return QStringLiteral("Диаметр");
        case SizeColumn:
            return QStringLiteral("Размеры, мм");
        default:
            return {};
    }
}

Qt::ItemFlags DesignationMatchModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || IsHeading(index.row()) || !Match(index.row()).inRange)
        return Qt::NoItemFlags;  // greyed, not choosable
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace morx
