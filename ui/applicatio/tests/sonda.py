# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
"""The running trainer as a screen reader sees it, through the AT-SPI bus.

    sonda.py <pid of scandor>

Finds the trainer's window, its buttons and panels by their names, starts an
exercise through the accessible action of "Alea", reads the student's grids
(their text and their cells), presses keys on the marks row through the X
server and waits for the events by which a screen reader announces the
cursor's cell and each mark set there. Prints the tree it saw; exits 1 with
the reasons when anything is missing.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def until(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        pump(0.1)
    return predicate()


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def show(node, depth=0, cells=4):
    """The tree, each grid with its first cells only."""
    if "showing" not in states(node) and depth > 2:
        return
    print("  " * depth + "%s %r" % (node.getRoleName(), node.name))
    for i, child in enumerate(node):
        if node.getRoleName() == "table" and i >= cells:
            print("  " * (depth + 1) + "... %d cells" % node.childCount)
            break
        if node.getRoleName() == "menu bar":
            continue
        show(child, depth + 1, cells)


events = []


def listener(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name, event.detail1, event.any_data))
    except Exception as e:  # an object gone before its event was read
        events.append((event.type, "?", "?", 0, str(e)))


app = until(application, 15)
if not check(app is not None, "the trainer never appeared on the accessibility bus"):
    sys.exit(1)
frame = until(lambda: next((c for c in app if c is not None and c.getRoleName() == "frame"), None), 10)
check(frame is not None and frame.name.startswith("P. Vergili"), "the main window is named by its book")

buttons = ["Electio", "Alea", "Visus", "Vestigia", "Tempus", "Sonus", "Auxilium", "Exitus", "Laboravi", "Vt pergas"]
for b in buttons:
    check(find(app, "push button", b) is not None, "a button named %r" % b)
for label in ["Conatus", "Prosodia emendata", "Pedes bene secreti", "Caesura recte posita", "Horologium"]:
    check(find(app, "label", label) is not None, "a status panel named %r while it is empty" % label)
for grid in ["Notae discipuli", "Versus discipuli", "Notae magistri", "Versus magistri"]:
    check(find(app, "table", grid) is not None, "a grid named %r" % grid)

pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name",
                                       "object:text-changed", "object:state-changed:focused", "focus:")
pump(0.5)  # the trainer learns of the listeners over the bus

# an exercise, started as a screen reader starts it: the button's own action
alea = find(app, "push button", "Alea")
action = alea.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
check(len(names) > 0, "Alea has an action")
action.doAction(0)

notae = until(lambda: (lambda t: t if t is not None and "showing" in states(t) else None)(
    find(app, "table", "Notae discipuli")), 5)
versus = find(app, "table", "Versus discipuli")
if not check(notae is not None and versus is not None, "the student's grids show after Alea"):
    sys.exit(1)
conatus = until(lambda: find(app, "label", "Conatus : I"), 3)
check(conatus is not None, "the first panel reads 'Conatus : I'")
nuntius = next((n for n in descendants(app) if n.getRoleName() == "label" and n.name.startswith("Nunc versum ")), None)
check(nuntius is not None and nuntius.name.endswith(" scandimus"), "the announcement is read")

verse_text = versus.queryText().getText(0, -1)
check(len(verse_text.split()) >= 4, "the verse row reads as words: %r" % verse_text)
check(notae.queryText().getText(0, -1) == "nihil notatum", "the empty marks row says so")
table = notae.queryTable()
check(table.nRows == 1 and table.nColumns == notae.childCount > 20, "the marks row is a table of one row")
cells = [notae.getChildAtIndex(i).name for i in range(notae.childCount)]
check(all(c.startswith(("littera ", "spatium", "signum ")) for c in cells),
      "every cell of a fresh verse is a letter or a space: %r" % cells[:8])
check(cells == [versus.getChildAtIndex(i).name for i in range(versus.childCount)],
      "a cell of either row says the same of its column")

# the keys, from the X server, on the focused marks row
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % frame.name.replace(".", "\\."),
                "windowfocus", "--sync"], check=True, timeout=10)
pump(0.3)
check(notae.queryComponent().grabFocus(), "the marks row takes the focus")
until(lambda: "focused" in states(notae), 3)
del events[:]
subprocess.run(["xdotool", "key", "Right"], check=True, timeout=10)
focused = until(lambda: next((e for e in events if e[0].startswith("object:state-changed:focused")
                              and e[1] == "table cell" and e[3] == 1), None), 3)
check(focused is not None, "the first key puts the focus on the cursor's cell")
if focused:
    vowel = focused[2]
    check(vowel.startswith("littera ") and "," not in vowel, "the cursor's cell is an unmarked vowel: %r" % vowel)
    del events[:]
    subprocess.run(["xdotool", "key", "u"], check=True, timeout=10)
    named = until(lambda: next((e for e in events if e[0] == "object:property-change:accessible-name"
                                and e[2] == vowel + ", brevis"), None), 3)
    check(named is not None, "the cell announces its short mark: %r" % (vowel + ", brevis"))
    changed = until(lambda: next((e for e in events if e[0].startswith("object:text-changed:insert")
                                  and e[2] == "Notae discipuli"), None), 3)
    check(changed is not None and "brevis" in str(changed[4]), "the marks row's text tells of the mark")
    del events[:]
    subprocess.run(["xdotool", "key", "l"], check=True, timeout=10)
    named = until(lambda: next((e for e in events if e[0] == "object:property-change:accessible-name"
                                and e[2] == vowel + ", longa"), None), 3)
    check(named is not None, "the cell announces its long mark")
    print("marks row now reads: %r" % notae.queryText().getText(0, -1))

print("--- the tree as seen, grids cut after a few cells")
show(frame)
print("--- events of the last key")
for e in events[:6]:
    print(e)

# the clock dialog's spinners: named, and read as the numerals they show
start = time.monotonic()
find(app, "push button", "Tempus").queryAction().doAction(0)
check(time.monotonic() - start < 2, "a press that opens a modal dialog is answered at once")
deni = until(lambda: find(app, "spin button", "Deni"), 5)
if check(deni is not None, "the clock dialog shows a spinner named 'Deni'"):
    check(deni.queryText().getText(0, -1) == "XC", "the tens of seconds read as XC: %r" % deni.queryText().getText(0, -1))
    check(int(deni.queryValue().currentValue) == 90, "the tens of seconds are worth 90")
    check(find(app, "spin button", "Centeni") is not None, "a spinner named 'Centeni'")
    dialog = next((n for n in descendants(app) if n.getRoleName() == "dialog" and n.name == "Horologium"), None)
    if dialog is not None:
        print("--- the clock dialog")
        show(dialog)
    find(app, "push button", "Cancello").queryAction().doAction(0)
    check(until(lambda: find(app, "spin button", "Deni") is None
                or "showing" not in states(find(app, "spin button", "Deni")), 5), "Cancello closes the dialog")

if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("all checks passed")
