#!/usr/bin/python3
"""Drives the real program the way a screen reader user does: over AT-SPI and the keyboard.

Run inside a desktop session with the accessibility bus (tests/app/atspi_walk.sh makes one
under Xvfb and openbox). It walks every window and reports each control without a role, a
name or, where the control has a hint, a description; opens the About box's links and the
pop-up menus through their actions; types two series into the series editor from the
keyboard alone; checks that the print dialog leaves the tree once closed; and looks at how
the finder reports its grey rows. Every finding is printed; the exit code is the number of
problems (0: none).

    atspi_walk.py PROGRAM_DIR OPENED_LOG [SCREENSHOT_DIR]

OPENED_LOG is the file a stand-in for xdg-open appends each target to.
"""

import os
import subprocess
import sys
import time

import pyatspi

PROGRAM_DIR, OPENED_LOG = sys.argv[1], sys.argv[2]
SHOTS = sys.argv[3] if len(sys.argv) > 3 else None

# Roles a screen reader passes over without a name: the client area, separator lines and
# scroll bars; so are plain containers (a panel that holds controls), and labels and table
# cells that show nothing at the moment.
UNNAMED_ROLES = {"filler", "separator", "scroll bar"}

# The controls that carry a hint, by window, role and name. The designation line, whose
# name is its text, is checked once a bearing is chosen.
HINTED = {
    "main": [
        ("tree", "Каталог подшипников"),
        ("panel", "Результат"),
        ("spin button", "Диаметр"),
        ("radio button", "n6 (Гп)"),
        ("radio button", "m6 (Тп)"),
        ("radio button", "k6 (Нп)"),
    ],
    "finder": [("text", "Обозначение")],
}

problems = []
notes = []


def problem(text):
    problems.append(text)
    print("PROBLEM:", text, flush=True)
    shot(f"problem{len(problems)}")


def note(text):
    notes.append(text)
    print("note:", text, flush=True)


def wait_for(predicate, timeout=10.0, step=0.1):
    end = time.time() + timeout
    while time.time() < end:
        try:
            value = predicate()
        except Exception:  # the tree changes under a query while windows open and close
            value = None
        if value:
            return value
        time.sleep(step)
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    time.sleep(0.4)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    time.sleep(0.4)


def shot(name):
    if SHOTS:
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name + ".png")], check=True)


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        yield from walk(child, depth + 1)


def role(node):
    return node.getRoleName()


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def do_action(node, name):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == name:
            return actions.doAction(i)
    raise LookupError(f"{role(node)} '{node.name}' has no action {name}")


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def find(root, role_name, name=None):
    for node, _ in walk(root):
        if role(node) == role_name and (name is None or node.name == name):
            return node
    return None


def find_app(pid):
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.get_process_id() == pid:
                return app
        return None

    return wait_for(look, 20)


def window(app, role_name, name):
    """The top-level window once it is there and has the keyboard (popups: once shown)."""

    def ready():
        for w in children(app):
            if role(w) == role_name and w.name == name:
                state = w.getState()
                if state.contains(pyatspi.STATE_ACTIVE) or (
                    role_name == "popup menu" and state.contains(pyatspi.STATE_SHOWING)
                ):
                    return w
        return None

    return wait_for(ready)


def active_window(app, roles):
    """Any top-level window of these roles once it has the keyboard."""
    return wait_for(
        lambda: next(
            (w for w in children(app) if role(w) in roles and w.getState().contains(pyatspi.STATE_ACTIVE)), None
        )
    )


def open_menu(menu_item):
    """Opens a menu bar item's menu through its action; waits until the menu shows."""
    do_action(menu_item, "ShowMenu")
    menu = next((c for c in children(menu_item) if role(c) == "popup menu"), None)
    if menu is None or not wait_for(lambda: menu.getState().contains(pyatspi.STATE_SHOWING), 5):
        problem(f"the menu '{menu_item.name}' did not open through its action")


def gone(app, role_name, name):
    return wait_for(lambda: not any(role(w) == role_name and w.name == name for w in children(app)))


def check_window(label, top):
    """Every node: a role and a name; the hinted ones also a description."""
    count = 0
    blank_cells = 0
    for node, _ in walk(top):
        count += 1
        r = role(node)
        if r in ("unknown", "invalid", "redundant object"):
            problem(f"{label}: a node without a role: '{node.name}'")
        if node.name or r in UNNAMED_ROLES:
            continue
        if node.childCount > 0 and r in ("panel", "filler"):
            continue  # a plain container
        if r == "table cell":
            blank_cells += 1
            continue  # a blank cell (a greyed row's says why it cannot be chosen)
        if r == "label" and not node.description:
            continue  # a message line that shows nothing at the moment
        problem(f"{label}: {r} without a name")
    if blank_cells:
        note(f"{label}: {blank_cells} blank table cells")
    for hinted_role, name in HINTED.get(label, []):
        node = find(top, hinted_role, name)
        if node is None:
            problem(f"{label}: no {hinted_role} '{name}'")
        elif not node.description:
            problem(f"{label}: {hinted_role} '{name}' has a hint but no description")
    print(f"{label}: {count} nodes walked", flush=True)


def opened_targets():
    try:
        with open(OPENED_LOG, encoding="utf-8") as log:
            return [line.rstrip("\n") for line in log]
    except FileNotFoundError:
        return []


def finder_section(app, main_window):
    """The finder from the keyboard: its grey rows, then a bearing chosen with Enter."""
    keys("ctrl+f")
    finder = active_window(app, ("dialog",))
    if finder is None:
        problem("Ctrl+F opened no finder")
    else:
        type_text("31821")
        time.sleep(0.5)
        check_window("finder", finder)
        table = find(finder, "tree") or find(finder, "table") or find(finder, "list")
        if table is not None:
            rows = [n for n, _ in walk(table) if role(n) in ("table cell", "list item", "tree item")]
            disabled = [n for n in rows if not n.getState().contains(pyatspi.STATE_ENABLED)]
            note(
                f"finder: {len(rows)} cells for 31821, {len(disabled)} reported disabled; "
                f"descriptions of disabled: {sorted({n.description for n in disabled})}"
            )
        keys("ctrl+a", "BackSpace")
        type_text("208")
        keys("Return")
        if not gone(app, "dialog", finder.name):
            problem("Enter did not close the finder")
    designations = wait_for(
        lambda: next((n for n, _ in walk(main_window) if role(n) == "label" and n.name.strip() == "208"), None)
    )
    if designations is None:
        problem("the finder's choice did not reach the designation line")
    elif not designations.description:
        problem("main: the designation line '208' has a hint but no description")
    else:
        note(f"main: designation line '208' described as '{designations.description}'")


def force_sheet_section(app, main_window):
    """The calculation sheet from the keyboard, on the 208 the finder chose: every node named,
    its table's cells read, Esc closing it again."""
    keys("ctrl+r")
    sheet = window(app, "dialog", "Расчет усилия")
    if sheet is None:
        shown = [(role(w), w.name) for w in children(app)]
        problem(f"Ctrl+R opened no calculation sheet; the program's windows: {shown}")
        keys("Escape")
        return
    check_window("sheet", sheet)
    table = find(sheet, "tree", "Расчет усилия")
    if table is None:
        problem("sheet: no table 'Расчет усилия'")
    else:
        cells = [n.name for n, _ in walk(table) if role(n) in ("table cell", "tree item")]
        if "d×D×B = 40×80×18 мм" not in cells:
            problem(f"sheet: the 208's dimensions are not among its cells: {cells[:6]}")
        note(f"sheet: {len(cells)} cells read")
    keys("Escape")
    if not gone(app, "dialog", "Расчет усилия"):
        problem("Esc did not close the calculation sheet")


def popup_section(app, main_window):
    """The tree's pop-up: opened with the menu key, found under the application with its items,
    Down focuses the first item, and an item's action runs it and closes it.
    """
    tree = find(main_window, "tree", "Каталог подшипников")
    for _ in range(8):  # Tab round the window until the tree has the focus
        if focused(tree):
            break
        keys("Tab")
    if not focused(tree):
        problem("Tab never reaches the tree")
    header = find(tree, "table column header")
    if header is not None and header.name != "Каталог подшипников":
        problem(f"the tree's header is named '{header.name}'")
    rows_before = len(children(tree))
    keys("Menu")
    popup = window(app, "popup menu", "Меню каталога")
    if popup is None:
        problem("the tree's pop-up is not in the accessibility tree while open")
    else:
        items = [(role(i), i.name) for i in children(popup)]
        if items != [("menu item", "Свернуть все"), ("menu item", "Показать все")]:
            problem(f"the tree's pop-up holds {items}")
        keys("Down")
        first = children(popup)[0]
        if not wait_for(lambda: focused(first), 3):
            problem("Down in the pop-up reports no focused item")
        else:
            note("pop-up: Down focuses 'Свернуть все'")
        shot("tree_popup")
        do_action(children(popup)[1], "Press")
        if not gone(app, "popup menu", "Меню каталога"):
            problem("the pop-up stays open after its item's action")
        if not wait_for(lambda: len(children(tree)) > rows_before, 5):
            problem("'Показать все' through its action did not expand the tree")
        else:
            note(f"pop-up: 'Показать все' by its action: {rows_before} -> {len(children(tree))} tree nodes")


def about_section(app, main_window):
    """The About box: its menu opened by the menu bar item's action, its item chosen with the keys,
    its links opened by their actions, by Tab and Enter, and their menu through its action. (A
    modal window's command is not run through an action: the toolkit answers an action only once
    its handler returns, after the window closed.)
    """
    help_menu = find(main_window, "menu item", "Справка")
    open_menu(help_menu)
    keys("Up", "Return")  # "О программе", the last item
    about = window(app, "dialog", "О программе ...")
    if about is None:
        problem("no About box")
    else:
        check_window("about", about)
        links = [n for n, _ in walk(about) if role(n) == "link"]
        if len(links) != 2:
            problem(f"the About box shows {len(links)} links")
        for link in links:
            if not link.description:
                problem(f"link '{link.name}' has no description")
            note(f"link '{link.name}': description '{link.description}', actions {action_names(link)}")
        before = len(opened_targets())
        for link in links:
            do_action(link, "Press")
        if not wait_for(lambda: len(opened_targets()) >= before + 2, 5):
            problem(f"the links' actions opened {opened_targets()[before:]}")
        keys("Tab")
        if links and not wait_for(lambda: focused(links[0]), 3):
            problem("Tab from OK does not reach the first link")
        shot("about_focused_link")
        keys("Return")
        if not wait_for(lambda: len(opened_targets()) >= before + 3, 5):
            problem("Enter on the focused link opened nothing")
        note(f"links opened: {opened_targets()[before:]}")
        if links:
            do_action(links[0], "ShowMenu")
            menu = window(app, "popup menu", "Меню ссылки")
            if menu is None:
                problem("the link's menu is not in the accessibility tree while open")
            else:
                copy = children(menu)
                if [c.name for c in copy] != ["Copy"]:
                    problem(f"the link's menu holds {[c.name for c in copy]}")
                do_action(copy[0], "Press")
                if not gone(app, "popup menu", "Меню ссылки"):
                    problem("the link's menu stays open after Copy")
        ok = find(about, "push button", "OK")
        for _ in range(4):  # Tab on round to OK, unless Enter already closed the box there
            if not any(w.name == "О программе ..." for w in children(app)) or focused(ok):
                break
            keys("Tab")
        if any(w.name == "О программе ..." for w in children(app)):
            keys("Return")
        if not gone(app, "dialog", "О программе ..."):
            problem("the About box did not close on Enter at OK")


def editor_section(app, main_window):
    """The series editor: two series typed from the keyboard alone."""
    settings_menu = find(main_window, "menu item", "Настройка")
    open_menu(settings_menu)
    keys("Up", "Up", "Return")  # "Установить ряд съемников", above "Сохранить настройки"
    editor = window(app, "dialog", "Установка ряда съемников")
    if editor is None:
        problem("no series editor")
    else:
        check_window("editor", editor)
        taken = 0
        for series, expected in (("1 2 3", "1  2  3  "), ("5 10", "5  10  ")):
            for k, entry in enumerate(series.split()):
                if k:
                    keys("Tab")
                type_text(entry)
            keys("Return")
            if not wait_for(lambda: find(editor, "label", expected), 3):
                problem(f"the editor did not take the series {series} from the keyboard")
                continue
            first = find(editor, "text", "Съемник 1")
            if first is None or not wait_for(lambda: focused(first), 3):
                problem(f"after setting {series} the focus is not in Edit1")
                continue
            taken += 1
        if taken == 2:
            note("editor: two series typed from the keyboard, the focus back in Edit1 after each")
        shot("editor_second_series")
        keys("Escape")
        if not gone(app, "dialog", "Установка ряда съемников"):
            problem("Esc did not close the editor")


def viewer_section(app, main_window):
    """The viewer: walked; printing cancelled; no print dialog left in the tree."""
    keys("F1")
    viewer = window(app, "frame", "Помощь.")
    if viewer is None:
        problem("F1 showed no viewer")
    else:
        check_window("viewer", viewer)
        keys("F9")
        printing = active_window(app, ("dialog",))
        if printing is None:
            problem("F9 showed no print dialog")
        else:
            keys("Escape")
            if not wait_for(lambda: not any(role(w) == "dialog" for w in children(app)), 5):
                problem("a print dialog stays in the accessibility tree after it closed")
            else:
                note("viewer: the print dialog left the tree once closed")
        keys("alt+F4")
        gone(app, "frame", "Помощь.")


def error_box_section(app, main_window):
    """The error box: a folder in place of the settings file fails the save."""
    config = os.path.join(PROGRAM_DIR, "MORX.CFG")
    if os.path.isfile(config):
        os.remove(config)
    os.mkdir(config)
    try:
        open_menu(find(main_window, "menu item", "Настройка"))
        keys("Up", "Return")  # "Сохранить настройки", the last item
        error = active_window(app, ("alert", "dialog"))
        if error is None:
            problem("a failed save showed no error box")
        else:
            check_window("error box", error)
            extents = error.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            note(f"error box: '{error.name}', {extents.width} x {extents.height}")
            shot("error_box")
            keys("Return")
    finally:
        os.rmdir(config)


SECTIONS = (finder_section, force_sheet_section, popup_section, about_section, editor_section, viewer_section, error_box_section)


def main():
    program = subprocess.Popen(
        [os.path.join(PROGRAM_DIR, "morx")],
        cwd=PROGRAM_DIR,
        env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb"),
    )
    try:
        app = find_app(program.pid)
        if app is None:
            problem("the program never appeared on the accessibility bus")
            return
        title = app.name

        # The splash: walked, then left with Enter.
        splash = window(app, "dialog", title + ".")
        if splash is None:
            problem("no splash")
            return
        check_window("splash", splash)
        keys("Return")
        main_window = window(app, "frame", title)
        if main_window is None:
            problem("no main window after the splash")
            return
        time.sleep(0.5)
        check_window("main", main_window)

        # Each section starts and ends at the main window; one that fails is reported and
        # the next one goes on, while the program runs.
        for section in SECTIONS:
            if program.poll() is not None:
                problem(f"the program ended before {section.__name__}")
                break
            try:
                section(app, main_window)
            except Exception as error:  # a failed query or action: reported, the walk goes on
                problem(f"{section.__name__}: {error!r}")
                # Esc closes what the section left open; in the main window it would end the program.
                for _ in range(3):
                    if not wait_for(lambda: any(w.name != title for w in children(app)), 1):
                        break
                    keys("Escape")
        if program.poll() is None:
            shot("main_window")
            keys("Escape")
            program.wait(10)
    finally:
        if program.poll() is None:
            program.kill()


main()
print(f"{len(problems)} problems, {len(notes)} notes")
sys.exit(min(len(problems), 100))
