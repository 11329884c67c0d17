#!/usr/bin/python3
# The phone in the sync tests: a second CalDAV client, independent of the planner's code, that makes
# calendars and adds, edits, deletes and lists entries between the planner's syncs.
#   phone.py URL USER PASSWORD make-calendar NAME [SHOWN]  prints the calendar's URL; SHOWN: its display name
#   phone.py URL USER PASSWORD add CAL UID SUMMARY YYYYMMDD [LINE]   LINE: one more property
#   phone.py URL USER PASSWORD add-file CAL FILE.ics
#   phone.py URL USER PASSWORD edit CAL UID SUMMARY
#   phone.py URL USER PASSWORD delete CAL UID
#   phone.py URL USER PASSWORD get CAL UID                 prints the event as the server has it
#   phone.py URL USER PASSWORD get-todo CAL UID            prints the to-do as the server has it
#   phone.py URL USER PASSWORD list CAL                    prints "UID<tab>SUMMARY" lines, sorted
#   phone.py URL USER PASSWORD make-addressbook NAME       prints the address book's URL
#   phone.py URL USER PASSWORD add-card BOOK UID NAME [LINES]  LINES: more properties, "\n" between
#   phone.py URL USER PASSWORD edit-card BOOK UID NAME     gives the contact a new name
#   phone.py URL USER PASSWORD set-card BOOK UID PROPERTY VALUE   sets PROPERTY (NOTE, TITLE...) to VALUE
#   phone.py URL USER PASSWORD delete-card BOOK UID
#   phone.py URL USER PASSWORD get-card BOOK UID           prints the card as the server has it
#   phone.py URL USER PASSWORD list-cards BOOK             prints "UID<tab>FN" lines, sorted
#   phone.py URL USER PASSWORD batch                       the commands on standard input, one a line,
#                                                          their words separated by tabs
import re
import sys
from datetime import date, timedelta
from urllib.parse import urljoin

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


def card_text(uid, name, extra=None):
    # As a phone writes a contact: vCard 3.0 with its bookkeeping lines.
    return ("BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Phone//Contacts 1.0//EN\r\nUID:%s\r\n"
            "N:;%s;;;\r\nFN:%s\r\nTEL;TYPE=CELL:+1 555 0100\r\nREV:2027-01-01T09:00:00Z\r\n%s"
            "END:VCARD\r\n" % (uid, name, name, extra.replace("\\n", "\r\n") + "\r\n" if extra else ""))


def text_of(answer):
    return answer.raw.decode("utf-8") if isinstance(answer.raw, bytes) else answer.raw


def address_book_home(client):
    body = ('<?xml version="1.0"?><d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">'
            '<d:prop><c:addressbook-home-set/></d:prop></d:propfind>')
    principal = str(client.principal().url)
    answer = client.request(principal, "PROPFIND", body, {"Depth": "0", "Content-Type": "application/xml"})
    found = re.search(r"addressbook-home-set[^>]*>\s*<[^>]*href>([^<]+)<", text_of(answer))
    return urljoin(principal, found.group(1))


def cards(client, book):
    # {uid: (url, etag, text)} of the address book's cards.
    body = '<?xml version="1.0"?><d:propfind xmlns:d="DAV:"><d:prop><d:getetag/></d:prop></d:propfind>'
    answer = client.request(book, "PROPFIND", body, {"Depth": "1", "Content-Type": "application/xml"})
    found = {}
    for href in re.findall(r"<[^>]*href>([^<]+\.vcf)</", text_of(answer)):
        url = urljoin(book, href)
        got = client.request(url, "GET", "", {"Accept": "text/vcard"})
        text = text_of(got)
        uid = re.search(r"(?m)^UID:([^\r\n]*)", text).group(1)
        found[uid] = (url, got.headers.get("ETag"), text)
    return found


def set_card(client, book, uid, values):
    url, etag, text = cards(client, book)[uid]
    for name, value in values.items():
        line = "%s:%s" % (name, value)
        if re.search(r"(?m)^%s[;:]" % name, text):
            text = re.sub(r"(?m)^%s[;:][^\r\n]*" % name, lambda m: line, text)
        else:
            text = text.replace("END:VCARD", line + "\r\nEND:VCARD")
    answer = client.request(url, "PUT", text, {"Content-Type": "text/vcard; charset=utf-8", "If-Match": etag})
    if answer.status not in (201, 204):
        sys.exit("PUT %d" % answer.status)


def run(client, command, args):
    if command == "make-calendar":
        made = client.principal().make_calendar(name=args[-1], cal_id=args[0])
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
    elif command == "make-addressbook":
        url = urljoin(address_book_home(client), args[0] + "/")
        body = ('<?xml version="1.0"?><d:mkcol xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">'
                '<d:set><d:prop><d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>'
                '<d:displayname>%s</d:displayname></d:prop></d:set></d:mkcol>' % args[0])
        answer = client.request(url, "MKCOL", body, {"Content-Type": "application/xml"})
        if answer.status not in (200, 201):
            sys.exit("MKCOL %d" % answer.status)
        print(url)
    elif command == "add-card":
        url = urljoin(args[0], args[1] + ".vcf")
        answer = client.request(url, "PUT", card_text(*args[1:4]),
                                {"Content-Type": "text/vcard; charset=utf-8", "If-None-Match": "*"})
        if answer.status not in (201, 204):
            sys.exit("PUT %d" % answer.status)
    elif command == "edit-card":
        set_card(client, args[0], args[1], {"FN": args[2], "N": ";%s;;;" % args[2]})
    elif command == "set-card":
        set_card(client, args[0], args[1], {args[2]: args[3]})
    elif command == "delete-card":
        url, etag, text = cards(client, args[0])[args[1]]
        answer = client.request(url, "DELETE", "", {"If-Match": etag})
        if answer.status not in (200, 204):
            sys.exit("DELETE %d" % answer.status)
    elif command == "get-card":
        print(cards(client, args[0])[args[1]][2])
    elif command == "list-cards":
        rows = []
        for uid, (url, etag, text) in cards(client, args[0]).items():
            found = re.search(r"(?m)^FN:([^\r\n]*)", text)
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
