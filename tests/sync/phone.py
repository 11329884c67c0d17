#!/usr/bin/python3
# The phone in the sync tests: a second CalDAV client, independent of the planner's code, that makes
# calendars and adds, edits, deletes and lists entries between the planner's syncs.
#   phone.py URL USER PASSWORD make-calendar NAME          prints the calendar's URL
#   phone.py URL USER PASSWORD add CAL UID SUMMARY YYYYMMDD
#   phone.py URL USER PASSWORD edit CAL UID SUMMARY
#   phone.py URL USER PASSWORD delete CAL UID
#   phone.py URL USER PASSWORD list CAL                    prints "UID<tab>SUMMARY" lines, sorted
import re
import sys
from datetime import date, timedelta

import caldav


def calendar(client, url):
    return caldav.Calendar(client=client, url=url)


def event_text(uid, summary, day):
    start = date(int(day[0:4]), int(day[4:6]), int(day[6:8]))
    end = (start + timedelta(days=1)).strftime("%Y%m%d")
    # As a phone writes an all-day event: with its bookkeeping lines.
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//Calendar 1.0//EN\r\n"
            "BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20270101T090000Z\r\nCREATED:20270101T090000Z\r\n"
            "LAST-MODIFIED:20270101T090000Z\r\nSEQUENCE:0\r\nSUMMARY:%s\r\n"
            "DTSTART;VALUE=DATE:%s\r\nDTEND;VALUE=DATE:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
            % (uid, summary, day, end))


def main():
    url, user, password, command = sys.argv[1:5]
    args = sys.argv[5:]
    client = caldav.DAVClient(url=url, username=user or None, password=password or None)
    if command == "make-calendar":
        made = client.principal().make_calendar(name=args[0], cal_id=args[0])
        print(made.url)
    elif command == "add":
        calendar(client, args[0]).save_event(event_text(args[1], args[2], args[3]))
    elif command == "edit":
        event = calendar(client, args[0]).event_by_uid(args[1])
        text = re.sub(r"(?m)^SUMMARY:.*$", "SUMMARY:" + args[2].replace("\\", "\\\\"), event.data)
        text = re.sub(r"(?m)^SEQUENCE:(\d+)", lambda m: "SEQUENCE:%d" % (int(m.group(1)) + 1), text)
        event.data = text
        event.save()
    elif command == "delete":
        calendar(client, args[0]).event_by_uid(args[1]).delete()
    elif command == "list":
        rows = []
        for item in calendar(client, args[0]).objects():
            item.load()
            for block in re.findall(r"(?ms)^BEGIN:V(?:EVENT|TODO)\r?\n(.*?)^END:V(?:EVENT|TODO)", item.data):
                uid = re.search(r"(?m)^UID:([^\r\n]*)", block).group(1)
                found = re.search(r"(?m)^SUMMARY:([^\r\n]*)", block)
                rows.append("%s\t%s" % (uid, found.group(1) if found else ""))
        print("\n".join(sorted(rows)))
    else:
        sys.exit("unknown command " + command)


main()
