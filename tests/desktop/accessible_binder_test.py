#!/usr/bin/python3
"""Reads the planner window's accessibility tree through AT-SPI, as a screen reader does.

Starts a private X server, session bus and accessibility bus, fills a planner file through --import,
opens it in the real window and checks what the tree names and what its actions do. Usage:
accessible_binder_test.py PROGRAM. TESSARINE_TEST_DISPLAY picks the X display (default: a free one).
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
ENV = None


def long_date(day):
    return f"{day:%A} {day.day} {day:%B %Y}"


TODAY = datetime.date.today()
YESTERDAY = TODAY - datetime.timedelta(days=1)

CALENDAR = "\r\n".join([
    "BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Hand written//EN",
    "BEGIN:VEVENT", "UID:a11y-event-1@example.org", f"DTSTAMP:{TODAY:%Y%m%d}T080000Z",
    f"DTSTART:{TODAY:%Y%m%d}T100000", f"DTEND:{TODAY:%Y%m%d}T110000", "SUMMARY:Dentist appointment",
    "BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Dentist", "TRIGGER:-PT15M", "END:VALARM",
    "END:VEVENT",
    "BEGIN:VTODO", "UID:a11y-task-1@example.org", f"DTSTAMP:{TODAY:%Y%m%d}T080000Z",
    f"DUE;VALUE=DATE:{YESTERDAY:%Y%m%d}", "SUMMARY:Buy stamps", "END:VTODO",
    "END:VCALENDAR", ""])


def wait_for(find, what, timeout=20):
    """Polls `find` until it returns something true; fails naming `what` after `timeout` seconds."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = find()
        except Exception:  # the tree changes under the reader while the pages refill
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


def pump():
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def states(node):
    import pyatspi
    state = node.getState()
    return {name for name, value in (("selected", pyatspi.STATE_SELECTED), ("focused", pyatspi.STATE_FOCUSED),
                                     ("checked", pyatspi.STATE_CHECKED), ("checkable", pyatspi.STATE_CHECKABLE))
            if state.contains(value)}


def do_action(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert name in names, f"{node.name!r} offers {names}, not {name!r}"
    action.doAction(names.index(name))


class BinderTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import pyatspi
        cls.pyatspi = pyatspi
        cls.focused = []
        pyatspi.Registry.registerEventListener(
            lambda event: event.detail1 and cls.focused.append(event.source.name), "object:state-changed:focused")
        cls.app = wait_for(lambda: next(a for a in pyatspi.Registry.getDesktop(0)
                                        if a is not None and a.name == "Zemrik Tessarine"), "the planner")
        # No window manager gives the window the keyboard: the binder has the focus once the window has.
        subprocess.run(["xdotool", "search", "--sync", "--name", "Zemrik Tessarine", "windowfocus", "--sync"],
                       check=True, timeout=30)

    def find(self, role, name=None, under=None):
        for node in walk(under or self.app):
            if node.getRoleName() == role and (name is None or node.name == name):
                return node
        return None

    def test_1_tabs_days_and_events_of_the_open_pages(self):
        tabs = wait_for(lambda: self.find("page tab list"), "the section tabs")
        names = [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)]
        self.assertEqual(names[:4], ["Calendar", "Diary", "Tasks", "Addresses"])
        selected = [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)
                    if "selected" in states(tabs.getChildAtIndex(i))]
        self.assertEqual(selected, ["Diary"])

        day = wait_for(lambda: self.find("list", long_date(TODAY)), "today's day on the pages")
        self.assertIn("today", day.description)
        lines = [day.getChildAtIndex(i) for i in range(day.childCount)]
        dentist = [line for line in lines if "Dentist appointment" in line.name]
        self.assertEqual(len(dentist), 1, [line.name for line in lines])
        self.assertEqual(dentist[0].getRoleName(), "list item")
        self.assertIn("has a reminder", dentist[0].description)
        # The pages show a whole week around today: every day of it has its own list.
        week = {node.name for node in walk(self.app) if node.getRoleName() == "list"}
        monday = TODAY - datetime.timedelta(days=TODAY.weekday())
        for offset in range(7):
            self.assertIn(long_date(monday + datetime.timedelta(days=offset)), week)

        # The calendar strip: a month named by month and year, its days by their dates.
        strip = self.find("panel", "Month calendar")
        self.assertIsNotNone(strip)
        month = self.find("list", f"{TODAY:%B %Y}", under=strip)
        self.assertIsNotNone(month)
        self.assertEqual(month.childCount, (TODAY.replace(day=28) + datetime.timedelta(days=4)).replace(day=1)
                         .__sub__(datetime.timedelta(days=1)).day)

    def test_2_pressing_a_line_moves_the_focus_there_and_announces_it(self):
        line = wait_for(lambda: next((n for n in walk(self.app)
                                      if n.getRoleName() == "list item" and "Dentist appointment" in n.name), None),
                        "the dentist's line")
        del self.focused[:]
        do_action(line, "Press")
        wait_for(lambda: any("Dentist appointment" in name for name in self.focused), "the focus announcement")
        line = next(n for n in walk(self.app) if n.getRoleName() == "list item" and "Dentist appointment" in n.name)
        self.assertTrue({"selected", "focused"} <= states(line), states(line))

    def test_2b_moving_the_selection_with_the_keyboard_moves_the_focus(self):
        del self.focused[:]
        subprocess.run(["xdotool", "key", "Down"], check=True, timeout=30)
        moved = wait_for(lambda: [name for name in self.focused if "Dentist appointment" not in name],
                         "the focus announced on what the key selected")
        node = wait_for(lambda: next((n for n in walk(self.app) if n.name == moved[-1] and "focused" in states(n)),
                                     None), "the object announced having the focus")
        self.assertIn("selected", states(node))

    def test_3_tab_press_switches_section_and_toggle_completes_a_task(self):
        tabs = wait_for(lambda: self.find("page tab list"), "the section tabs")
        do_action(self.find("page tab", "Tasks", under=tabs), "Press")
        wait_for(lambda: "selected" in states(self.find("page tab", "Tasks")), "the Tasks tab selected")
        task = wait_for(lambda: next((n for n in walk(self.app)
                                      if n.getRoleName() == "list item" and "Buy stamps" in n.name), None),
                        "the task's line")
        self.assertNotIn("checked", states(task))
        self.assertIn("overdue", task.description)
        do_action(task, "Toggle")

        def completed():
            line = next(n for n in walk(self.app) if n.getRoleName() == "list item" and "Buy stamps" in n.name)
            return "checked" in states(line) and "completed" in line.description
        wait_for(completed, "the task completed")

    def test_4_index_letters_of_the_addresses(self):
        tabs = wait_for(lambda: self.find("page tab list"), "the section tabs")
        do_action(self.find("page tab", "Addresses", under=tabs), "Press")
        wait_for(lambda: "selected" in states(self.find("page tab", "Addresses")), "the Addresses tab selected")
        view = tabs.parent

        def letters():
            children = [view.getChildAtIndex(i) for i in range(view.childCount)]
            return [child.name for child in children if child.getRoleName() == "push button"]
        self.assertEqual(wait_for(letters, "the index letters"), [chr(c) for c in range(65, 91)] + ["*"])


def wait_until(done, seconds):
    """Whether `done()` comes true within `seconds`, asked every 50 ms."""
    deadline = time.monotonic() + seconds
    while not done():
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)
    return True


def start(argv, env, **kwargs):
    return subprocess.Popen(argv, env=env, **kwargs)


def main():
    global PROGRAM
    PROGRAM = os.path.abspath(sys.argv[1])
    root = tempfile.mkdtemp(prefix="tessarine-a11y-")
    env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS")}
    for name in ("HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"):
        path = os.path.join(root, name.lower())
        os.mkdir(path, 0o700)
        env[name] = path
    # No fortune cookie at start: it would take the focus from the binder.
    settings = os.path.join(env["XDG_CONFIG_HOME"], "Zemrik International")
    os.mkdir(settings)
    with open(os.path.join(settings, "Zemrik Tessarine.conf"), "w") as f:
        f.write("[Fortune%20Cookies]\nStartUp=1\n")

    started = []
    try:
        # Xvfb writes the display's number once it takes connections. Another X server starting at the same
        # moment can take the number it chose, so a server that gives none is started again.
        wanted = os.environ.get("TESSARINE_TEST_DISPLAY")
        display = ""
        for _ in range(5):
            read, write = os.pipe()
            server = start(["Xvfb"] + ([f":{wanted}"] if wanted else []) +
                           ["-displayfd", str(write), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                           env, pass_fds=(write,), stderr=subprocess.DEVNULL)
            started.append(server)
            os.close(write)
            display = os.read(read, 16).decode().strip()
            os.close(read)
            # A server that found its display taken after naming it ends at once: then start another.
            if display and wait_until(lambda: os.path.exists(f"/tmp/.X11-unix/X{display}"), 5) and \
                    not wait_until(lambda: server.poll() is not None, 0.5):
                break
            display = ""
            if server.poll() is None:
                server.kill()
            server.wait()
        if not display:
            raise RuntimeError("Xvfb did not start")
        env["DISPLAY"] = f":{display}"
        bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env, stdout=subprocess.PIPE,
                    stderr=subprocess.DEVNULL, text=True)
        started.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        started.append(start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env,
                             stderr=subprocess.DEVNULL))

        planner = os.path.join(root, "a11y.zmt")
        ics = os.path.join(root, "a11y.ics")
        with open(ics, "w", newline="") as f:
            f.write(CALENDAR)
        subprocess.run([PROGRAM, "--import", ics, planner], env=dict(env, QT_QPA_PLATFORM="offscreen"),
                       check=True, stdout=subprocess.DEVNULL)
        # The bridge talks to the accessibility bus whatever the desktop's setting says.
        started.append(start([PROGRAM, planner], dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")))

        os.environ.clear()
        os.environ.update(env)
        result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
        return 0 if result.wasSuccessful() else 1
    finally:
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
