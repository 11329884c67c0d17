#!/usr/bin/python3
# The phone in the sync tests: a second CalDAV client, independent of the planner's code, that makes
# calendars and adds, edits, deletes and lists entries between the planner's syncs.
#   phone.py URL USER PASSWORD make-calendar NAME          prints the calendar's URL
#   phone.py URL USER PASSWORD add CAL UID SUMMARY YYYYMMDD [LINE]   LINE: one more property
#   phone.py URL USER PASSWORD add-file CAL FILE.ics
#   phone.py URL USER PASSWORD edit CAL UID SUMMARY
#   phone.py URL USER PASSWORD delete CAL UID
#   phone.py URL USER PASSWORD get CAL UID                 prints the event as the server has it
#   phone.py URL USER PASSWORD get-todo CAL UID            prints the to-do as the server has it
#   phone.py URL USER PASSWORD list CAL                    prints "UID<tab>SUMMARY" lines, sorted
#   phone.py URL USER PASSWORD batch                       the commands on standard input, one a line,
#                                                          their words separated by tabs
import re
import sys
from datetime import date, timedelta

import caldav


def calendar(client, url):
    return caldav.Calendar(client=client, url=url)


def event_text(uid, summary, day, extra=None):
    start = date(int(day[0:4]), int(day[4:6]), int(day[6:8]))
    end = (start + timedelta(days=1)).strftime("%Y%m%d")
    # As a phone writes an all-day event: with its bookkeeping lines.
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//Calendar 1.0//EN\r\n"
            "BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20270101T090000Z\r\nCREATED:20270101T090000Z\r\n"
            "LAST-MODIFIED:20270101T090000Z\r\nSEQUENCE:0\r\nSUMMARY:%s\r\n"
            "DTSTART;VALUE=DATE:%s\r\nDTEND;VALUE=DATE:%s\r\n%sEND:VEVENT\r\nEND:VCALENDAR\r\n"
            % (uid, summary, day, end, extra + "\r\n" if extra else ""))


def run(client, command, args):
    if command == "make-calendar":
        made = client.principal().make_calendar(name=args[0], cal_id=args[0])
        print(made.url)
    elif command == "add":
        calendar(client, args[0]).save_event(event_text(*args[1:5]))
    elif command == "add-file":
        with open(args[1], encoding="utf-8") as text:
            calendar(client, args[0]).save_event(text.read())
    elif command == "edit":
        event = calendar(client, args[0]).event_by_uid(args[1])
        text = re.sub(r"(?m)^SUMMARY:.*$", "SUMMARY:" + args[2].replace("\\", "\\\\"), event.data)
        text = re.sub(r"(?m)^SEQUENCE:(\d+)", lambda m: "SEQUENCE:%d" % (int(m.group(1)) + 1), text)
        event.data = text
        event.save()
    elif command == "delete":
        calendar(client, args[0]).event_by_uid(args[1]).delete()
    elif command == "get":
        print(calendar(client, args[0]).event_by_uid(args[1]).data)
    elif command == "get-todo":
        print(calendar(client, args[0]).todo_by_uid(args[1]).data)
    elif command == "list":
        rows = []
        cal = calendar(client, args[0])
        for item in cal.events() + cal.todos():
            for block in re.findall(r"(?ms)^BEGIN:V(?:EVENT|TODO)\r?\n(.*?)^END:V(?:EVENT|TODO)", item.data):
                uid = re.search(r"(?m)^UID:([^\r\n]*)", block).group(1)
                found = re.search(r"(?m)^SUMMARY:([^\r\n]*)", block)
                rows.append("%s\t%s" % (uid, found.group(1) if found else ""))
        print("\n".join(sorted(rows)))
    else:
        sys.exit("unknown command " + command)


def main():
    url, user, password, command = sys.argv[1:5]
    client = caldav.DAVClient(url=url, username=user or None, password=password or None)
    if command == "batch":
        # One command a line on standard input, its words separated by tabs.
        for line in sys.stdin.read().splitlines():
            if line:
                words = line.split("\t")
                run(client, words[0], words[1:])
    else:
        run(client, command, sys.argv[5:])


main()
