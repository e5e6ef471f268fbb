// The program's font asks for no fallback faces, so every text of the program's own windows
// must be in the faces it maps to: each character of every caption, label, button, menu
// item, tree node and hint, checked against the font that draws it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "app/designation_finder_dialog.h"
#include "app/tform1_d.h"
#include "docs/tform2.h"
#include "docs/tform3_d.h"
#include "resources/font_substitutions.h"
#include "settings/tform5.h"

namespace {

// Characters of `text` that `font` cannot draw by itself.
QString Missing(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QString missing;
    for (const uint c : text.toUcs4()) {
        if (c < 0x20 || c == '&') continue;  // controls and the mnemonic marker are not drawn
        if (!metrics.inFontUcs4(c)) missing += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    }
    return missing;
}

QString Plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// "class name: characters" for every text of the window that its font lacks.
QStringList Uncovered(QWidget& window) {
    QStringList found;
    auto check = [&found](const QString& text, const QFont& font, const QObject* where) {
        const QString missing = Missing(text, font);
        if (!missing.isEmpty()) found << where->objectName() + ": " + missing;
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets << &window;
    for (QWidget* w : widgets) {
        check(Plain(w->toolTip()), QToolTip::font(), w);
        if (auto* label = qobject_cast<QLabel*>(w)) check(Plain(label->text()), label->font(), w);
        if (auto* button = qobject_cast<QAbstractButton*>(w)) check(button->text(), button->font(), w);
        if (auto* group = qobject_cast<QGroupBox*>(w)) check(group->title(), group->font(), w);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) check(edit->text(), edit->font(), w);
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) check((*it)->text(0), tree->font(), w);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            for (int row = 0; row < view->model()->rowCount(); ++row)
                check(view->model()->index(row, 0).data().toString(), view->font(), w);
        }
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) {
            for (const QAction* action : w->actions()) check(action->text(), w->font(), w);
        }
    }
    return found;
}

}  // namespace

class ProgramFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        morx::InstallFontSubstitutions();
        QApplication::setFont(morx::ProgramFont());
    }

    void everyTextOfTheProgramsWindowsIsInItsFont() {
        QTemporaryDir dir;
        morx::TForm1_d main(dir.filePath(QStringLiteral("MORX.CFG")));
        morx::TForm3_d splash;
        morx::TForm2 about;
        morx::TForm5 editor(main.State(), [] {});
        morx::DesignationFinderDialog finder(true);
        finder.DesignationEdit->setText(QStringLiteral("2"));  // a list of many matches
        QVERIFY(finder.MatchList->model()->rowCount() > 10);
        QStringList uncovered;
        for (QWidget* window : std::initializer_list<QWidget*>{&main, &splash, &about, &editor, &finder})
            uncovered << Uncovered(*window);
        QVERIFY2(uncovered.isEmpty(), qPrintable(uncovered.join("; ")));
        QVERIFY(main.findChildren<QMenu*>().size() > 3);  // the menus were looked at too
    }
};

QTEST_MAIN(ProgramFontTest)
#include "program_font_test.moc"
