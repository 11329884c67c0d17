<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Tessarine</source>
        <translation>Über Tessarine</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;br&gt;A personal planner.&lt;br&gt;Copyright © Zemrik International</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;br&gt;Ein persönlicher Planer.&lt;br&gt;Copyright © Zemrik International</translation>
    </message>
</context>
<context>
    <name>CAccountsDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Sync when the planner is &amp;opened</source>
        <translation>Beim Ö&amp;ffnen des Planers abgleichen</translation>
    </message>
    <message>
        <source>Sync when the planner is sa&amp;ved</source>
        <translation>Beim &amp;Speichern des Planers abgleichen</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Server &amp;URL:</source>
        <translation>Server-&amp;URL:</translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <translation>Benutzer&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Calendar for the diary and tasks:</source>
        <translation>&amp;Kalender für Kalendarium und Aufgaben:</translation>
    </message>
    <message>
        <source>Address &amp;book for the addresses:</source>
        <translation>&amp;Adressbuch für die Adressen:</translation>
    </message>
    <message>
        <source>Sync &amp;every (minutes):</source>
        <translation>Abgleichen all&amp;e (Minuten):</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ohne)</translation>
    </message>
    <message>
        <source>Enter an https address. Plain http is refused except to this machine: the password would cross the network readable by anyone.</source>
        <translation>Geben Sie eine https-Adresse ein. Einfaches http wird außer zu diesem Rechner abgelehnt: Das Passwort ginge für jeden lesbar über das Netzwerk.</translation>
    </message>
</context>
<context>
    <name>CAddressDetailsPage</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Capitalise &amp;words as you type</source>
        <translation>Anfangsbuchstaben beim Tippen groß&amp;schreiben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>CCalendarRangePanel</name>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
</context>
<context>
    <name>CDateRangePanel</name>
    <message>
        <source>This &amp;year</source>
        <translation>Dieses &amp;Jahr</translation>
    </message>
    <message>
        <source>f&amp;or</source>
        <translation>&amp;für</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>Vo&amp;n</translation>
    </message>
    <message>
        <source>Print Diary &amp;Theme events</source>
        <translation>&amp;Termine der Kalendariumsthemen drucken</translation>
    </message>
    <message>
        <source>Selecte&amp;d day</source>
        <translation>Ausgewählter Ta&amp;g</translation>
    </message>
</context>
<context>
    <name>CDiaryRangePanel</name>
    <message>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
</context>
<context>
    <name>CEventDetailsPage</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>Be&amp;ginn:</translation>
    </message>
    <message>
        <source>&amp;at</source>
        <translation>&amp;um</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Ende:</translation>
    </message>
    <message>
        <source>a&amp;t</source>
        <translation>u&amp;m</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
</context>
<context>
    <name>CEventReminderPage</name>
    <message>
        <source>(none)</source>
        <translation>(ohne)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>&amp;No reminder</source>
        <translation>&amp;Keine Erinnerung</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>&amp;Erinnern</translation>
    </message>
    <message>
        <source>in advance</source>
        <translation>vorher</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>K&amp;lang:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation>Erinnerung:</translation>
    </message>
</context>
<context>
    <name>CEventRepeatPage</name>
    <message>
        <source>Repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>&amp;No repeat</source>
        <translation>&amp;Keine Wiederholung</translation>
    </message>
    <message>
        <source>&amp;Repeat every</source>
        <translation>&amp;Wiederholen alle</translation>
    </message>
    <message>
        <source>Repeat &amp;until:</source>
        <translation>Wiederholen &amp;bis:</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation>Tage:</translation>
    </message>
</context>
<context>
    <name>CFindDialog</name>
    <message>
        <source>Include diary &amp;theme and holiday entries</source>
        <translation>Einträge aus Kalendariums&amp;themen und Feiertagen einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Date or name</source>
        <translation>Datum/Name</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>CFortuneCookieDialog</name>
    <message>
        <source>Fortune Cookies</source>
        <translation>Glückskekse</translation>
    </message>
    <message>
        <source>&amp;Show Fortune Cookie on startup</source>
        <translation>Glückskeks beim &amp;Start zeigen</translation>
    </message>
    <message>
        <source>&amp;Next Cookie</source>
        <translation>&amp;Nächster Keks</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Welcome to Zemrik Tessarine</source>
        <translation>Willkommen bei Zemrik Tessarine</translation>
    </message>
</context>
<context>
    <name>CGoToDateDialog</name>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation>Gehe zu Datum</translation>
    </message>
</context>
<context>
    <name>CGoToSupplementDialog</name>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Go to Supplement</source>
        <translation>Gehe zu Einlage</translation>
    </message>
    <message>
        <source>&amp;Supplements in use:</source>
        <translation>&amp;Verwendete Einlagen:</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Every section</source>
        <translation>Jeder Abschnitt</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go to the next and the previous section. Shift+F10 or the Menu key opens the menu of the selected line. Insert adds an entry to the section shown.</source>
        <translation>Tab und Umschalt+Tab wechseln zum nächsten und zum vorherigen Abschnitt. Umschalt+F10 oder die Menütaste öffnet das Menü der ausgewählten Zeile. Einfg fügt dem angezeigten Abschnitt einen Eintrag hinzu.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Kalendarium</translation>
    </message>
    <message>
        <source>Up and Down step through the lines of the selected day and on to the days before and after it; Left and Right go to the facing day. Enter opens the selected line, Delete removes it, Alt+Enter shows its properties.</source>
        <translation>Pfeil nach oben und Pfeil nach unten gehen durch die Zeilen des ausgewählten Tages und weiter zu den Tagen davor und danach; Pfeil nach links und Pfeil nach rechts wechseln zum gegenüberliegenden Tag. Eingabe öffnet die ausgewählte Zeile, Entf löscht sie, Alt+Eingabe zeigt ihre Eigenschaften.</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Up and Down select the task before or after; Space ticks or unticks the selected task.</source>
        <translation>Pfeil nach oben und Pfeil nach unten wählen die vorherige oder nächste Aufgabe; die Leertaste hakt die ausgewählte Aufgabe ab oder nimmt den Haken weg.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Up and Down select the address before or after, turning the pages; a letter goes to its page of the index; Enter opens the selected address.</source>
        <translation>Pfeil nach oben und Pfeil nach unten wählen die vorherige oder nächste Adresse und blättern dabei um; ein Buchstabe schlägt seine Seite im Register auf; Eingabe öffnet die ausgewählte Adresse.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>The arrow keys move the framed day by a day or a week; Page Up and Page Down turn the pages; Enter opens the framed day in the Diary.</source>
        <translation>Die Pfeiltasten verschieben den umrahmten Tag um einen Tag oder eine Woche; Bild auf und Bild ab blättern um; Eingabe öffnet den umrahmten Tag im Kalendarium.</translation>
    </message>
    <message>
        <source>Supplements</source>
        <translation>Einlagen</translation>
    </message>
    <message>
        <source>Page Up and Page Down turn the pages, Home and End go to the first and last pages, as in every section.</source>
        <translation>Bild auf und Bild ab blättern um, Pos1 und Ende gehen zur ersten und zur letzten Seite, wie in jedem Abschnitt.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>These keys work anywhere in the planner&apos;s window.</source>
        <translation>Diese Tasten wirken überall im Fenster des Planers.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Keys in each section</source>
        <translation>Tasten in jedem Abschnitt</translation>
    </message>
    <message>
        <source>Tessarine Help</source>
        <translation>Tessarine-Hilfe</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>Search: %1</source>
        <translation>Suche: %1</translation>
    </message>
    <message>
        <source>No page holds all these words.</source>
        <translation>Keine Seite enthält alle diese Wörter.</translation>
    </message>
</context>
<context>
    <name>CInsertDiaryThemeDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Insert Diary Theme</source>
        <translation>Kalendariumsthema einfügen</translation>
    </message>
    <message>
        <source>&amp;Selected Diary Theme:</source>
        <translation>&amp;Kalendariumsthema:</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Feiertage:</translation>
    </message>
</context>
<context>
    <name>CInsertSupplementsDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>&amp;Alle entfernen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Insert Supplements</source>
        <translation>Einlagen einfügen</translation>
    </message>
    <message>
        <source>Available &amp;Supplements:</source>
        <translation>Ver&amp;fügbare Einlagen:</translation>
    </message>
    <message>
        <source>Supplements in &amp;use:</source>
        <translation>Verwen&amp;dete Einlagen:</translation>
    </message>
</context>
<context>
    <name>CItemPropertySheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CLargeAddressPage</name>
    <message>
        <source>Mar&amp;ked</source>
        <translation>Mar&amp;kiert</translation>
    </message>
    <message>
        <source>Mr</source>
        <translation>Herr</translation>
    </message>
    <message>
        <source>Mrs</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Fräulein</translation>
    </message>
    <message>
        <source>Ms</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Mr &amp; Mrs</source>
        <translation>Herr und Frau</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Anrede:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>Compan&amp;y:</source>
        <translation>&amp;Firma:</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>Show &amp;as:</source>
        <translation>Anzei&amp;gen als:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otizen:</translation>
    </message>
</context>
<context>
    <name>CPrintLayoutDialog</name>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message>
        <source>&amp;Wide page format</source>
        <translation>&amp;Breites Seitenformat</translation>
    </message>
    <message>
        <source>Separate &amp;list pages</source>
        <translation>&amp;Listen auf eigenen Seiten</translation>
    </message>
    <message>
        <source>Page &amp;numbers and date</source>
        <translation>Seiten&amp;zahlen und Datum</translation>
    </message>
    <message>
        <source>&amp;Continue full days on a further page</source>
        <translation>Volle Tage auf einer weiteren Seite f&amp;ortsetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print Layout - </source>
        <translation>Drucklayout – </translation>
    </message>
    <message>
        <source>&amp;Page format:</source>
        <translation>Seiten&amp;format:</translation>
    </message>
    <message>
        <source>&amp;Font size:</source>
        <translation>Schrift&amp;größe:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewFrame</name>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Erste Seite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>CPrintRangePanel</name>
    <message>
        <source>&amp;All addresses</source>
        <translation>All&amp;e Adressen</translation>
    </message>
    <message>
        <source>&amp;Marked addresses</source>
        <translation>&amp;Markierte Adressen</translation>
    </message>
    <message>
        <source>&amp;Unmarked addresses</source>
        <translation>&amp;Nicht markierte Adressen</translation>
    </message>
    <message>
        <source>Selecte&amp;d address</source>
        <translation>Ausgewählte Adre&amp;sse</translation>
    </message>
    <message>
        <source>&amp;All tasks</source>
        <translation>Alle Au&amp;fgaben</translation>
    </message>
    <message>
        <source>&amp;Uncompleted tasks</source>
        <translation>&amp;Unerledigte Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Completed tasks</source>
        <translation>&amp;Erledigte Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Overdue tasks</source>
        <translation>Ü&amp;berfällige Aufgaben</translation>
    </message>
</context>
<context>
    <name>CPrintSectionDialog</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Layout...</source>
        <translation>&amp;Layout…</translation>
    </message>
    <message>
        <source>P&amp;rinter...</source>
        <translation>D&amp;rucker…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Section:</source>
        <translation>&amp;Abschnitt:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Druckbereich</translation>
    </message>
</context>
<context>
    <name>CReminderAlarmDialog</name>
    <message>
        <source>Snooze &amp;delay:</source>
        <translation>Erneut erinnern &amp;in:</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Später erinnern</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
</context>
<context>
    <name>CRevertToBackupDialog</name>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Versions saved earlier:</source>
        <translation>&amp;Früher gespeicherte Versionen:</translation>
    </message>
</context>
<context>
    <name>CSmallAddressPage</name>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otizen:</translation>
    </message>
</context>
<context>
    <name>CSubscriptionsDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Calendar Subscriptions</source>
        <translation>Kalenderabonnements</translation>
    </message>
    <message>
        <source>&amp;Calendars shown in the Diary, read only:</source>
        <translation>&amp;Kalender im Kalendarium (nur lesen):</translation>
    </message>
    <message>
        <source>&amp;Fetch them again every</source>
        <translation>Erneut &amp;abrufen alle</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Only https addresses can be subscribed to (plain http only on this computer).</source>
        <translation>Nur https-Adressen können abonniert werden (einfaches http nur auf diesem Computer).</translation>
    </message>
</context>
<context>
    <name>CSupplementsRangePanel</name>
    <message>
        <source>&amp;All Supplements</source>
        <translation>All&amp;e Einlagen</translation>
    </message>
    <message>
        <source>S&amp;upplement:</source>
        <translation>Einla&amp;ge:</translation>
    </message>
</context>
<context>
    <name>CTask</name>
    <message>
        <source>day overdue</source>
        <translation>Tag überfällig</translation>
    </message>
    <message>
        <source>days overdue</source>
        <translation>Tage überfällig</translation>
    </message>
</context>
<context>
    <name>CTaskDetailsPage</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Co&amp;mpleted</source>
        <translation>&amp;Erledigt</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Due &amp;on:</source>
        <translation>&amp;Fällig am:</translation>
    </message>
    <message>
        <source>&amp;Priority:</source>
        <translation>&amp;Priorität:</translation>
    </message>
</context>
<context>
    <name>CTessarinePrinterDialog</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>The file below</source>
        <translation>Die unten angegebene Datei</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>paint the main window off screen into a PNG picture and exit</source>
        <translation>das Hauptfenster unsichtbar in ein PNG-Bild zeichnen und beenden</translation>
    </message>
    <message>
        <source>the window size for --render (default 1024x768)</source>
        <translation>die Fenstergröße für --render (Standard 1024x768)</translation>
    </message>
    <message>
        <source>the section --render shows or --print-pdf prints (Calendar, Diary, Tasks,
Addresses, Supplements)</source>
        <translation>der Abschnitt, den --render zeigt oder --print-pdf druckt (Kalender, Kalendarium,
Aufgaben, Adressen, Einlagen)</translation>
    </message>
    <message>
        <source>the diary date --render shows: YYYY-MM-DD or a date as the planner reads it</source>
        <translation>das Datum für --render: JJJJ-MM-TT oder ein Datum, wie der Planer es liest</translation>
    </message>
    <message>
        <source>print a section (the Diary unless named) into a PDF file on A4 paper with the
print settings stored for it, and exit</source>
        <translation>einen Abschnitt (ohne Angabe das Kalendarium) mit seinen gespeicherten
Druckeinstellungen auf A4-Papier in eine PDF-Datei drucken und beenden</translation>
    </message>
    <message>
        <source>print the diary events of the coming days, with the national holidays and diary
themes the planner shows, and the tasks due or overdue, then exit</source>
        <translation>die Termine der kommenden Tage mit den gesetzlichen Feiertagen und Kalendariumsthemen,
die der Planer zeigt, sowie die fälligen und überfälligen Aufgaben ausgeben, dann beenden</translation>
    </message>
    <message>
        <source>the agenda&apos;s first day: YYYY-MM-DD or a date as the planner reads it
(&quot;today&quot;, &quot;fri&quot;, &quot;15/3/27&quot;); today when not given</source>
        <translation>der erste Tag der Tagesübersicht: JJJJ-MM-TT oder ein Datum, wie der Planer
es liest („heute“, „Fr“, „15.3.27“); ohne Angabe heute</translation>
    </message>
    <message>
        <source>the number of days the agenda covers (default 7)</source>
        <translation>die Anzahl der Tage, die die Tagesübersicht umfasst (Standard 7)</translation>
    </message>
    <message>
        <source>leave the national holidays and diary themes out of the agenda</source>
        <translation>die gesetzlichen Feiertage und Kalendariumsthemen in der Tagesübersicht weglassen</translation>
    </message>
    <message>
        <source>add the events and to-dos of an iCalendar file, the cards of a vCard file
or the addresses of a CSV file to the planner file (the most recent one
when not given; made when it does not exist), save it and print what was
carried, then exit</source>
        <translation>die Termine und Aufgaben einer iCalendar-Datei, die Karten einer vCard-Datei
oder die Adressen einer CSV-Datei der Planerdatei hinzufügen (ohne Angabe der
zuletzt verwendeten; sie wird angelegt, wenn es sie nicht gibt), sie speichern
und ausgeben, was übernommen wurde, dann beenden</translation>
    </message>
    <message>
        <source>write the diary events and tasks (FILE.ics) or the addresses (FILE.vcf,
FILE.csv) of the planner file (the most recent one when not given) as
File &gt; Export does, then exit; the planner file is only read</source>
        <translation>die Termine und Aufgaben (FILE.ics) oder die Adressen (FILE.vcf,
FILE.csv) der Planerdatei (ohne Angabe der zuletzt verwendeten) so schreiben
wie Datei &gt; Exportieren, dann beenden; die Planerdatei wird nur gelesen</translation>
    </message>
    <message>
        <source>the user name --sync signs in with</source>
        <translation>der Benutzername, mit dem sich --sync anmeldet</translation>
    </message>
    <message>
        <source>read the password for --sync from the first line of standard input</source>
        <translation>das Passwort für --sync aus der ersten Zeile der Standardeingabe lesen</translation>
    </message>
    <message>
        <source>print when the next reminder of the planner file (the most recent one when not
given) rings (YYYY-MM-DD HH:MM) and its event, then exit; nothing when no reminder
is set</source>
        <translation>ausgeben, wann die nächste Erinnerung der Planerdatei (ohne Angabe der zuletzt
verwendeten) fällig ist (JJJJ-MM-TT HH:MM), und ihren Termin, dann beenden; nichts, wenn
keine Erinnerung festgelegt ist</translation>
    </message>
    <message>
        <source>start with the window closed, the reminders ringing as desktop notifications
(as the autostart entry does at log-in)</source>
        <translation>mit geschlossenem Fenster starten; die Erinnerungen erscheinen als
Desktop-Benachrichtigungen (wie beim Autostart nach der Anmeldung)</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>diesen Text anzeigen und beenden</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; see --help</source>
        <translation>unerwartetes Argument „%1“; siehe --help</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Aufruf: </translation>
    </message>
    <message>
        <source>Zemrik Tessarine, a personal planner.

</source>
        <translation>Zemrik Tessarine, ein persönlicher Planer.

</translation>
    </message>
    <message>
        <source>the planner file (.zmt) to open</source>
        <translation>die zu öffnende Planerdatei (.zmt)</translation>
    </message>
    <message>
        <source>--import takes the file to import and a planner file; see --help</source>
        <translation>--import erwartet die zu importierende Datei und eine Planerdatei; siehe --help</translation>
    </message>
    <message>
        <source>--export takes the file to write and a planner file; see --help</source>
        <translation>--export erwartet die zu schreibende Datei und eine Planerdatei; siehe --help</translation>
    </message>
    <message>
        <source>--print-pdf needs a file name</source>
        <translation>--print-pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>no section is called %1</source>
        <translation>es gibt keinen Abschnitt namens %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>--size wants WIDTHxHEIGHT between 100 and 8192</source>
        <translation>--size erwartet BREITExHÖHE zwischen 100 und 8192</translation>
    </message>
    <message>
        <source>--render needs a file name</source>
        <translation>--render braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 ist kein Datum</translation>
    </message>
    <message>
        <source>cannot read the date &quot;%1&quot;</source>
        <translation>das Datum „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the number of days must be between 1 and %1</source>
        <translation>die Anzahl der Tage muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>--next needs a planner file; none has been used yet</source>
        <translation>--next braucht eine Planerdatei; bisher wurde keine verwendet</translation>
    </message>
    <message>
        <source>--import needs the file to import and the planner file to import into</source>
        <translation>--import braucht die zu importierende Datei und die Planerdatei, in die importiert wird</translation>
    </message>
    <message>
        <source>--export needs the file to write and the planner file to export from</source>
        <translation>--export braucht die zu schreibende Datei und die Planerdatei, aus der exportiert wird</translation>
    </message>
    <message>
        <source>--export would write over the planner file it reads</source>
        <translation>--export würde die Planerdatei überschreiben, die es liest</translation>
    </message>
    <message>
        <source>--export writes an iCalendar (.ics), vCard (.vcf) or address text (.csv) file</source>
        <translation>--export schreibt eine iCalendar-Datei (.ics), eine vCard-Datei (.vcf) oder eine Adresstextdatei (.csv)</translation>
    </message>
    <message>
        <source>sync the diary events and tasks (or the addresses) of the planner file (the
most recent one when not given) both ways with the CalDAV calendar (or the
CardDAV address book) at URL (https, or http on this machine only), print
what was sent and received, then exit; --sync PLANNER.zmt syncs it with
every collection of the accounts set up in File &gt; Accounts</source>
        <translation>die Termine und Aufgaben (oder die Adressen) der Planerdatei (ohne Angabe der
zuletzt verwendeten) in beide Richtungen mit dem CalDAV-Kalender (oder dem
CardDAV-Adressbuch) unter URL abgleichen (https, oder http nur auf diesem Rechner),
ausgeben, was gesendet und empfangen wurde, dann beenden; --sync PLANNER.zmt gleicht
sie mit allen Sammlungen der unter Datei &gt; Konten eingerichteten Konten ab</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leaves the active object
Cancel</source>
        <translation>Verlässt das aktive Objekt
Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Imports information into the current file
Import</source>
        <translation>Importiert Daten in die aktuelle Datei
Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Exports information from the current file
Export</source>
        <translation>Exportiert Daten aus der aktuellen Datei
Exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Deletes the selected item
Delete</source>
        <translation>Löscht das ausgewählte Element
Löschen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>Eigens&amp;chaften…</translation>
    </message>
    <message>
        <source>Shows the properties of the selected item
Properties</source>
        <translation>Zeigt die Eigenschaften des ausgewählten Elements
Eigenschaften</translation>
    </message>
    <message>
        <source>Insert Diary Event</source>
        <translation>Termin einfügen</translation>
    </message>
    <message>
        <source>&amp;Diary Event...</source>
        <translation>&amp;Termin…</translation>
    </message>
    <message>
        <source>Inserts a new diary event
Insert Diary Event</source>
        <translation>Fügt einen neuen Termin ein
Termin einfügen</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Aufgabe einfügen</translation>
    </message>
    <message>
        <source>&amp;Task...</source>
        <translation>&amp;Aufgabe…</translation>
    </message>
    <message>
        <source>Inserts a new task
Insert Task</source>
        <translation>Fügt eine neue Aufgabe ein
Aufgabe einfügen</translation>
    </message>
    <message>
        <source>Insert Address</source>
        <translation>Adresse einfügen</translation>
    </message>
    <message>
        <source>&amp;Address...</source>
        <translation>A&amp;dresse…</translation>
    </message>
    <message>
        <source>Inserts a new address
Insert Address</source>
        <translation>Fügt eine neue Adresse ein
Adresse einfügen</translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>Gehe zu &amp;Datum…</translation>
    </message>
    <message>
        <source>Turns the diary to a chosen date
Go to Date</source>
        <translation>Schlägt das Kalendarium an einem gewählten Datum auf
Gehe zu Datum</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Turns the diary to today
Today</source>
        <translation>Schlägt das Kalendarium am heutigen Tag auf
Heute</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>Shows or hides the month calendar
Calendar</source>
        <translation>Blendet den Monatskalender ein oder aus
Kalender</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hilfeindex</translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation>Hilfe&amp;index</translation>
    </message>
    <message>
        <source>Opens the help
Help</source>
        <translation>Öffnet die Hilfe
Hilfe</translation>
    </message>
    <message>
        <source>Go to Supplement</source>
        <translation>Gehe zu Einlage</translation>
    </message>
    <message>
        <source>Go to &amp;Supplement...</source>
        <translation>Gehe zu &amp;Einlage…</translation>
    </message>
    <message>
        <source>Turns to a chosen supplement
Go to Supplement</source>
        <translation>Schlägt eine gewählte Einlage auf
Gehe zu Einlage</translation>
    </message>
    <message>
        <source>Day per Page</source>
        <translation>Tag pro Seite</translation>
    </message>
    <message>
        <source>&amp;Day per Page</source>
        <translation>&amp;Tag pro Seite</translation>
    </message>
    <message>
        <source>Shows one day on each page
Day per Page</source>
        <translation>Zeigt auf jeder Seite einen Tag
Tag pro Seite</translation>
    </message>
    <message>
        <source>Working Week to View</source>
        <translation>Arbeitswoche im Überblick</translation>
    </message>
    <message>
        <source>&amp;Working Week to View</source>
        <translation>A&amp;rbeitswoche im Überblick</translation>
    </message>
    <message>
        <source>Shows the working week across both pages
Working Week</source>
        <translation>Zeigt die Arbeitswoche über beide Seiten
Arbeitswoche</translation>
    </message>
    <message>
        <source>Week to View</source>
        <translation>Woche im Überblick</translation>
    </message>
    <message>
        <source>Wee&amp;k to View</source>
        <translation>Wo&amp;che im Überblick</translation>
    </message>
    <message>
        <source>Shows a week across both pages
Week to View</source>
        <translation>Zeigt eine Woche über beide Seiten
Woche im Überblick</translation>
    </message>
    <message>
        <source>Week per Page</source>
        <translation>Woche pro Seite</translation>
    </message>
    <message>
        <source>Week &amp;per Page</source>
        <translation>Woche &amp;pro Seite</translation>
    </message>
    <message>
        <source>Shows a week on each page
Week per Page</source>
        <translation>Zeigt auf jeder Seite eine Woche
Woche pro Seite</translation>
    </message>
    <message>
        <source>Ribbon Bar</source>
        <translation>Abschnittsleiste</translation>
    </message>
    <message>
        <source>&amp;Ribbon Bar</source>
        <translation>Abschnitts&amp;leiste</translation>
    </message>
    <message>
        <source>Shows or hides the ribbon bar
Ribbon Bar</source>
        <translation>Blendet die Abschnittsleiste ein oder aus
Abschnittsleiste</translation>
    </message>
    <message>
        <source>Full Address</source>
        <translation>Vollständige Adresse</translation>
    </message>
    <message>
        <source>Full &amp;Address</source>
        <translation>&amp;Vollständige Adresse</translation>
    </message>
    <message>
        <source>Shows every address in full
Full Address</source>
        <translation>Zeigt jede Adresse vollständig
Vollständige Adresse</translation>
    </message>
    <message>
        <source>Compact Address</source>
        <translation>Kompakte Adresse</translation>
    </message>
    <message>
        <source>&amp;Compact Address</source>
        <translation>Ko&amp;mpakte Adresse</translation>
    </message>
    <message>
        <source>Shows addresses compactly
Compact Address</source>
        <translation>Zeigt die Adressen in kompakter Form
Kompakte Adresse</translation>
    </message>
    <message>
        <source>Telephone List</source>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>&amp;Telephone List</source>
        <translation>&amp;Telefonliste</translation>
    </message>
    <message>
        <source>Shows names and telephone numbers
Telephone List</source>
        <translation>Zeigt Namen und Telefonnummern
Telefonliste</translation>
    </message>
    <message>
        <source>Next Supplement</source>
        <translation>Nächste Einlage</translation>
    </message>
    <message>
        <source>Ne&amp;xt Supplement</source>
        <translation>Nächste Ein&amp;lage</translation>
    </message>
    <message>
        <source>Turns to the start of the next Supplement
Next Supplement</source>
        <translation>Schlägt den Anfang der nächsten Einlage auf
Nächste Einlage</translation>
    </message>
    <message>
        <source>Previous Supplement</source>
        <translation>Vorherige Einlage</translation>
    </message>
    <message>
        <source>Pre&amp;vious Supplement</source>
        <translation>Vorherige Einla&amp;ge</translation>
    </message>
    <message>
        <source>Turns to the start of the previous Supplement
Previous Supplement</source>
        <translation>Schlägt den Anfang der vorherigen Einlage auf
Vorherige Einlage</translation>
    </message>
    <message>
        <source>Insert Diary Theme</source>
        <translation>Kalendariumsthema einfügen</translation>
    </message>
    <message>
        <source>Di&amp;ary Theme...</source>
        <translation>&amp;Kalendariumsthema…</translation>
    </message>
    <message>
        <source>Chooses diary themes and national holidays
Diary Theme</source>
        <translation>Wählt Kalendariumsthemen und gesetzliche Feiertage
Kalendariumsthema</translation>
    </message>
    <message>
        <source>Insert Supplements</source>
        <translation>Einlagen einfügen</translation>
    </message>
    <message>
        <source>&amp;Supplements...</source>
        <translation>&amp;Einlagen…</translation>
    </message>
    <message>
        <source>Chooses the supplements in the binder
Insert Supplements</source>
        <translation>Wählt die Einlagen im Ringbuch
Einlagen einfügen</translation>
    </message>
    <message>
        <source>Show/Hide Checkboxes</source>
        <translation>Kontrollkästchen ein/aus</translation>
    </message>
    <message>
        <source>Show/Hide Chec&amp;kboxes</source>
        <translation>Kontrollkästchen &amp;zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Shows or hides the address checkboxes
Checkboxes</source>
        <translation>Blendet die Kontrollkästchen der Adressen ein oder aus
Kontrollkästchen</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Lists the help topics
Help Topics</source>
        <translation>Listet die Hilfethemen auf
Hilfethemen</translation>
    </message>
    <message>
        <source>Fortune Cookies</source>
        <translation>Glückskekse</translation>
    </message>
    <message>
        <source>&amp;Fortune Cookies...</source>
        <translation>&amp;Glückskekse…</translation>
    </message>
    <message>
        <source>Shows a fortune cookie
Fortune Cookies</source>
        <translation>Zeigt einen Glückskeks
Glückskekse</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Termine anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Events</source>
        <translation>Termine &amp;anzeigen</translation>
    </message>
    <message>
        <source>Marks the days that have diary events
Show Events</source>
        <translation>Markiert die Tage, an denen Termine stehen
Termine anzeigen</translation>
    </message>
    <message>
        <source>Hide Events</source>
        <translation>Termine ausblenden</translation>
    </message>
    <message>
        <source>Hide &amp;Events</source>
        <translation>Termine a&amp;usblenden</translation>
    </message>
    <message>
        <source>Stops marking the days that have diary events
Hide Events</source>
        <translation>Markiert die Tage mit Terminen nicht mehr
Termine ausblenden</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>&amp;What&apos;s This?</source>
        <translation>&amp;Was ist das?</translation>
    </message>
    <message>
        <source>Explains the item under the pointer
What&apos;s This?</source>
        <translation>Erklärt das Element unter dem Mauszeiger
Was ist das?</translation>
    </message>
    <message>
        <source>Set Reminder</source>
        <translation>Erinnerung festlegen</translation>
    </message>
    <message>
        <source>Set &amp;Reminder...</source>
        <translation>E&amp;rinnerung festlegen…</translation>
    </message>
    <message>
        <source>Sets a reminder for the selected event
Set Reminder</source>
        <translation>Legt eine Erinnerung für den ausgewählten Termin fest
Erinnerung festlegen</translation>
    </message>
    <message>
        <source>Make Repeating</source>
        <translation>Wiederholung festlegen</translation>
    </message>
    <message>
        <source>Make R&amp;epeating...</source>
        <translation>Wiederholung &amp;festlegen…</translation>
    </message>
    <message>
        <source>Makes the selected event repeat
Make Repeating</source>
        <translation>Legt fest, dass sich der ausgewählte Termin wiederholt
Wiederholung festlegen</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>&amp;This Month</source>
        <translation>Dieser &amp;Monat</translation>
    </message>
    <message>
        <source>Turns the calendar to this month
This Month</source>
        <translation>Schlägt im Kalender den aktuellen Monat auf
Dieser Monat</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>&amp;Mark as Completed</source>
        <translation>Als erle&amp;digt markieren</translation>
    </message>
    <message>
        <source>Marks the task as completed
Mark as Completed</source>
        <translation>Markiert die Aufgabe als erledigt
Als erledigt markieren</translation>
    </message>
    <message>
        <source>Mark Address</source>
        <translation>Adresse markieren</translation>
    </message>
    <message>
        <source>&amp;Mark Address</source>
        <translation>Adresse &amp;markieren</translation>
    </message>
    <message>
        <source>Marks the address for printing
Mark Address</source>
        <translation>Markiert die Adresse für den Druck
Adresse markieren</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>Kalender ausblenden</translation>
    </message>
    <message>
        <source>&amp;Hide Calendar</source>
        <translation>Kalender a&amp;usblenden</translation>
    </message>
    <message>
        <source>Hides the month calendar
Hide Calendar</source>
        <translation>Blendet den Monatskalender aus
Kalender ausblenden</translation>
    </message>
    <message>
        <source>Show Checkboxes</source>
        <translation>Kontrollkästchen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Show Checkboxes</source>
        <translation>Kontrollkästchen an&amp;zeigen</translation>
    </message>
    <message>
        <source>Shows the address checkboxes
Show Checkboxes</source>
        <translation>Blendet die Kontrollkästchen der Adressen ein
Kontrollkästchen anzeigen</translation>
    </message>
    <message>
        <source>Hide Checkboxes</source>
        <translation>Kontrollkästchen ausblenden</translation>
    </message>
    <message>
        <source>&amp;Hide Checkboxes</source>
        <translation>Kontrollkästchen aus&amp;blenden</translation>
    </message>
    <message>
        <source>Hides the address checkboxes
Hide Checkboxes</source>
        <translation>Blendet die Kontrollkästchen der Adressen aus
Kontrollkästchen ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide Events</source>
        <translation>Termine ein/aus</translation>
    </message>
    <message>
        <source>Show/Hide &amp;Events</source>
        <translation>&amp;Termine anzeigen</translation>
    </message>
    <message>
        <source>Marks the days that have diary events
Show/Hide Events</source>
        <translation>Markiert die Tage, an denen Termine stehen
Termine ein/aus</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Nächster Abschnitt</translation>
    </message>
    <message>
        <source>Turns to the next section
Next Section</source>
        <translation>Schlägt den nächsten Abschnitt auf
Nächster Abschnitt</translation>
    </message>
    <message>
        <source>Previous Section</source>
        <translation>Vorheriger Abschnitt</translation>
    </message>
    <message>
        <source>Turns to the previous section
Previous Section</source>
        <translation>Schlägt den vorherigen Abschnitt auf
Vorheriger Abschnitt</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Turns to the next page
Next Page</source>
        <translation>Blättert zur nächsten Seite
Nächste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>Turns to the previous page
Previous Page</source>
        <translation>Blättert zur vorherigen Seite
Vorherige Seite</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Erste Seite</translation>
    </message>
    <message>
        <source>Turns to the first page of the section
First Page</source>
        <translation>Blättert zur ersten Seite des Abschnitts
Erste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>&amp;Letzte Seite</translation>
    </message>
    <message>
        <source>Turns to the last page of the section
Last Page</source>
        <translation>Blättert zur letzten Seite des Abschnitts
Letzte Seite</translation>
    </message>
    <message>
        <source>Insert &amp;Diary Event...</source>
        <translation>&amp;Termin einfügen…</translation>
    </message>
    <message>
        <source>Inserts a diary event on the chosen day
Insert Diary Event</source>
        <translation>Fügt am gewählten Tag einen Termin ein
Termin einfügen</translation>
    </message>
    <message>
        <source>Hide Completed Tasks</source>
        <translation>Erledigte Aufgaben ausblenden</translation>
    </message>
    <message>
        <source>&amp;Hide Completed Tasks</source>
        <translation>&amp;Erledigte Aufgaben ausblenden</translation>
    </message>
    <message>
        <source>Shows only the tasks still to be done
Hide Completed Tasks</source>
        <translation>Zeigt nur die noch offenen Aufgaben
Erledigte Aufgaben ausblenden</translation>
    </message>
    <message>
        <source>Sort by Priority</source>
        <translation>Nach Priorität sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Priority</source>
        <translation>Nach &amp;Priorität sortieren</translation>
    </message>
    <message>
        <source>Lists the tasks by priority before their due dates
Sort by Priority</source>
        <translation>Ordnet die Aufgaben zuerst nach Priorität, dann nach Fälligkeit
Nach Priorität sortieren</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Shows the binder larger
Zoom In</source>
        <translation>Zeigt das Ringbuch größer
Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Verklei&amp;nern</translation>
    </message>
    <message>
        <source>Shows the binder smaller
Zoom Out</source>
        <translation>Zeigt das Ringbuch kleiner
Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Shows the binder at its own size
Actual Size</source>
        <translation>Zeigt das Ringbuch in Originalgröße
Originalgröße</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>Shows the binder in the desktop&apos;s text and background colours
High Contrast</source>
        <translation>Zeigt das Ringbuch in den Text- und Hintergrundfarben des Desktops
Hoher Kontrast</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Revert to &amp;Backup...</source>
        <translation>Sicherung wieder&amp;herstellen…</translation>
    </message>
    <message>
        <source>Returns the planner to a version kept when it was saved
Revert to Backup</source>
        <translation>Setzt den Planer auf einen beim Speichern aufbewahrten Stand zurück
Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Creates a new planner
New</source>
        <translation>Erstellt einen neuen Planer
Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Opens a planner file
Open</source>
        <translation>Öffnet eine Planerdatei
Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Closes the planner
Close</source>
        <translation>Schließt den Planer
Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Saves the planner
Save</source>
        <translation>Speichert den Planer
Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Saves the planner under a new name
Save As</source>
        <translation>Speichert den Planer unter einem neuen Namen
Speichern unter</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>D&amp;ruckereinrichtung…</translation>
    </message>
    <message>
        <source>Chooses the printer and its options
Print Setup</source>
        <translation>Wählt den Drucker und seine Optionen
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Prints a section of the planner
Print</source>
        <translation>Druckt einen Abschnitt des Planers
Drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Shows the printed pages
Print Preview</source>
        <translation>Zeigt die gedruckten Seiten
Druckvorschau</translation>
    </message>
    <message>
        <source>Recent File 1</source>
        <translation>Zuletzt geöffnete Datei 1</translation>
    </message>
    <message>
        <source>Opens this planner
Recent File</source>
        <translation>Öffnet diesen Planer
Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Recent File 2</source>
        <translation>Zuletzt geöffnete Datei 2</translation>
    </message>
    <message>
        <source>Recent File 3</source>
        <translation>Zuletzt geöffnete Datei 3</translation>
    </message>
    <message>
        <source>Recent File 4</source>
        <translation>Zuletzt geöffnete Datei 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected item to the Clipboard
Copy</source>
        <translation>Kopiert das ausgewählte Element in die Zwischenablage
Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Moves the selected item to the Clipboard
Cut</source>
        <translation>Verschiebt das ausgewählte Element in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <source>Finds diary events, tasks and addresses by a word in them
Find</source>
        <translation>Sucht Termine, Aufgaben und Adressen, die ein bestimmtes Wort enthalten
Suchen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Inserts the Clipboard&apos;s contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Turns to the next record the last search found
Find Next</source>
        <translation>Schlägt den nächsten Eintrag auf, den die letzte Suche gefunden hat
Weitersuchen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undoes the last change
Undo</source>
        <translation>Macht die letzte Änderung rückgängig
Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Does again the change last undone
Redo</source>
        <translation>Führt die zuletzt rückgängig gemachte Änderung erneut aus
Wiederherstellen</translation>
    </message>
    <message>
        <source>About Tessarine</source>
        <translation>Über Tessarine</translation>
    </message>
    <message>
        <source>&amp;About Tessarine...</source>
        <translation>Ü&amp;ber Tessarine…</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version
About</source>
        <translation>Zeigt Namen und Version des Programms
Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quits the program
Exit</source>
        <translation>Beendet das Programm
Beenden</translation>
    </message>
    <message>
        <source>Explains the next item you click
What&apos;s This?</source>
        <translation>Erklärt das nächste Element, das Sie anklicken
Was ist das?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Neues Objekt</translation>
    </message>
    <message>
        <source>Insert &amp;New Object...</source>
        <translation>&amp;Neues Objekt einfügen…</translation>
    </message>
    <message>
        <source>Inserts an embedded object
New Object</source>
        <translation>Fügt ein eingebettetes Objekt ein
Neues Objekt</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>S&amp;ymbolleiste</translation>
    </message>
    <message>
        <source>Shows or hides the toolbar
Toolbar</source>
        <translation>Blendet die Symbolleiste ein oder aus
Symbolleiste</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Shows or hides the status bar
Status Bar</source>
        <translation>Blendet die Statusleiste ein oder aus
Statusleiste</translation>
    </message>
    <message>
        <source>Clear Reminder</source>
        <translation>Erinnerung entfernen</translation>
    </message>
    <message>
        <source>Clear &amp;Reminder</source>
        <translation>Erinnerung entfer&amp;nen</translation>
    </message>
    <message>
        <source>Clears the reminder of the selected event
Clear Reminder</source>
        <translation>Entfernt die Erinnerung des ausgewählten Termins
Erinnerung entfernen</translation>
    </message>
    <message>
        <source>Clear Repeating</source>
        <translation>Wiederholung entfernen</translation>
    </message>
    <message>
        <source>Clear R&amp;epeating</source>
        <translation>Wiederholung en&amp;tfernen</translation>
    </message>
    <message>
        <source>Stops the selected event repeating
Clear Repeating</source>
        <translation>Beendet die Wiederholung des ausgewählten Termins
Wiederholung entfernen</translation>
    </message>
    <message>
        <source>Mark as Uncompleted</source>
        <translation>Als unerledigt markieren</translation>
    </message>
    <message>
        <source>Mark as &amp;Uncompleted</source>
        <translation>Als &amp;unerledigt markieren</translation>
    </message>
    <message>
        <source>Marks the task as not completed
Mark as Uncompleted</source>
        <translation>Markiert die Aufgabe als nicht erledigt
Als unerledigt markieren</translation>
    </message>
    <message>
        <source>Unmark Address</source>
        <translation>Markierung entfernen</translation>
    </message>
    <message>
        <source>&amp;Unmark Address</source>
        <translation>Markierung ent&amp;fernen</translation>
    </message>
    <message>
        <source>Removes the address&apos;s print mark
Unmark Address</source>
        <translation>Entfernt die Druckmarkierung der Adresse
Markierung entfernen</translation>
    </message>
    <message>
        <source>Calendar Subscriptions</source>
        <translation>Kalenderabonnements</translation>
    </message>
    <message>
        <source>Calendar Su&amp;bscriptions...</source>
        <translation>Kalenderabo&amp;nnements…</translation>
    </message>
    <message>
        <source>Shows calendars from the web in the Diary, read only
Calendar Subscriptions</source>
        <translation>Zeigt Kalender aus dem Web im Kalendarium an, nur zum Lesen
Kalenderabonnements</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Accoun&amp;ts...</source>
        <translation>&amp;Konten…</translation>
    </message>
    <message>
        <source>Sets up the calendar and address book servers the planner syncs with
Accounts</source>
        <translation>Richtet die Kalender- und Adressbuchserver ein, mit denen der Planer abgleicht
Konten</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <source>S&amp;ync Now</source>
        <translation>Jetzt &amp;abgleichen</translation>
    </message>
    <message>
        <source>Syncs the planner with the accounts&apos; calendars and address books
Sync Now</source>
        <translation>Gleicht den Planer mit den Kalendern und Adressbüchern der Konten ab
Jetzt abgleichen</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Anniversaries</source>
        <translation>Jahrestage</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Umrechnungen</translation>
    </message>
    <message>
        <source>Cooking Conversions</source>
        <translation>Küchenmaße umrechnen</translation>
    </message>
    <message>
        <source>Dialling Codes</source>
        <translation>Vorwahlen</translation>
    </message>
    <message>
        <source>Easter Dates</source>
        <translation>Ostertermine</translation>
    </message>
    <message>
        <source>First Aid</source>
        <translation>Erste Hilfe</translation>
    </message>
    <message>
        <source>First-Aid Kit</source>
        <translation>Verbandskasten</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Haushalt</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Leap Years</source>
        <translation>Schaltjahre</translation>
    </message>
    <message>
        <source>Moon Phases</source>
        <translation>Mondphasen</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Packing List</source>
        <translation>Packliste</translation>
    </message>
    <message>
        <source>Plugs and Voltages</source>
        <translation>Stecker und Spannungen</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <source>Roman Numerals</source>
        <translation>Römische Zahlen</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Schottland</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Jahreszeiten</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Größen</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Stain Removal</source>
        <translation>Fleckentfernung</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Trinkgeld</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Week Numbers</source>
        <translation>Kalenderwochen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Toolbar: buttons for the commands you use most. Click a button to run its command; rest the pointer on it to see its name, and the status bar says what it does. Right-click the bar to show or hide the toolbar, the ribbon bar, the status bar and the calendar.</source>
        <translation>Symbolleiste: Schaltflächen für die Befehle, die Sie am häufigsten verwenden. Klicken Sie auf eine Schaltfläche, um ihren Befehl auszuführen; wenn Sie den Mauszeiger darauf ruhen lassen, sehen Sie ihren Namen, und die Statusleiste sagt, was sie bewirkt. Klicken Sie mit der rechten Maustaste auf die Leiste, um Symbolleiste, Abschnittsleiste, Statusleiste und Kalender ein- oder auszublenden.</translation>
    </message>
    <message>
        <source>Ribbon bar: the buttons of the section open in the binder; they change when you open another section. Click a button to run its command. Right-click the bar to show or hide the bars.</source>
        <translation>Abschnittsleiste: die Schaltflächen des Abschnitts, der im Ringbuch aufgeschlagen ist; sie wechseln, wenn Sie einen anderen Abschnitt aufschlagen. Klicken Sie auf eine Schaltfläche, um ihren Befehl auszuführen. Klicken Sie mit der rechten Maustaste auf die Leiste, um die Leisten ein- oder auszublenden.</translation>
    </message>
    <message>
        <source>Calendar: months at a glance, on the Calendar pages and in the strip at the right of the window. Click a day to open the diary at it; double-click a day to add an event on it. Right-click a day for a menu to add an event there or go to a date. Turn the pages with the page corners, Page Up and Page Down.</source>
        <translation>Kalender: Monate auf einen Blick, auf den Seiten des Kalenders und in der Leiste am rechten Fensterrand. Klicken Sie auf einen Tag, um das Kalendarium dort aufzuschlagen; doppelklicken Sie auf einen Tag, um dort einen Termin einzufügen. Ein Rechtsklick auf einen Tag öffnet ein Menü, mit dem Sie dort einen Termin einfügen oder zu einem Datum gehen. Blättern Sie mit den Seitenecken, Bild auf und Bild ab.</translation>
    </message>
    <message>
        <source>Status bar: while you point at a menu item or a button it says what the command does. The pane at the right shows today&apos;s date; double-click it to go to a date (Ctrl+J). Right-click the bar to show or hide the bars.</source>
        <translation>Statusleiste: Während Sie auf einen Menüeintrag oder eine Schaltfläche zeigen, sagt sie, was der Befehl bewirkt. Das Feld rechts zeigt das heutige Datum; ein Doppelklick darauf führt zu einem Datum (Strg+J). Klicken Sie mit der rechten Maustaste auf die Leiste, um die Leisten ein- oder auszublenden.</translation>
    </message>
    <message>
        <source>Page corner: click it to turn the page, forwards on a right page and back on a left page. Page Down and Page Up do the same from the keyboard.</source>
        <translation>Seitenecke: Klicken Sie darauf, um umzublättern, auf einer rechten Seite vorwärts und auf einer linken Seite zurück. Bild ab und Bild auf tun dasselbe über die Tastatur.</translation>
    </message>
    <message>
        <source>Binder: your planner, shown as a ring binder. Click a coloured tab to open a section and turn pages with the page corners. Keys: Tab and Shift+Tab open the next or previous section, Page Down and Page Up turn pages, Home and End go to the first and last page, Insert adds a new item to the open section. Right-click an empty part of the window (or press Shift+F10) to show or hide the bars.</source>
        <translation>Ringbuch: Ihr Planer, dargestellt als Ringbuch. Klicken Sie auf einen farbigen Reiter, um einen Abschnitt aufzuschlagen, und blättern Sie mit den Seitenecken. Tasten: Tab und Umschalt+Tab schlagen den nächsten oder vorherigen Abschnitt auf, Bild ab und Bild auf blättern um, Pos1 und Ende gehen zur ersten und zur letzten Seite, Einfg fügt dem aufgeschlagenen Abschnitt einen neuen Eintrag hinzu. Klicken Sie mit der rechten Maustaste auf eine leere Stelle des Fensters (oder drücken Sie Umschalt+F10), um die Leisten ein- oder auszublenden.</translation>
    </message>
    <message>
        <source>Calendar tab: click it to open the Calendar section. Right-click it for the section&apos;s menu. Tab and Shift+Tab move from section to section.</source>
        <translation>Reiter „Kalender“: Klicken Sie darauf, um den Abschnitt Kalender aufzuschlagen. Ein Rechtsklick öffnet das Menü des Abschnitts. Tab und Umschalt+Tab wechseln von Abschnitt zu Abschnitt.</translation>
    </message>
    <message>
        <source>Diary tab: click it to open the diary. Right-click it for the section&apos;s menu. Ctrl+Home turns the diary to today.</source>
        <translation>Reiter „Kalendarium“: Klicken Sie darauf, um das Kalendarium aufzuschlagen. Ein Rechtsklick öffnet das Menü des Abschnitts. Strg+Pos1 schlägt das Kalendarium am heutigen Tag auf.</translation>
    </message>
    <message>
        <source>Diary page: your days, each with its events. Click a day to select it; the arrow keys move the selection from day to day and across to the facing page, turning the page at its edge. Press Insert or Ctrl+D to add an event on the selected day. Right-click a day for a menu to add or paste an event, go to a date or choose how many days a page shows.</source>
        <translation>Kalendariumsseite: Ihre Tage, jeder mit seinen Terminen. Klicken Sie auf einen Tag, um ihn auszuwählen; die Pfeiltasten verschieben die Auswahl von Tag zu Tag und hinüber zur gegenüberliegenden Seite und blättern am Seitenrand um. Drücken Sie Einfg oder Strg+D, um am ausgewählten Tag einen Termin einzufügen. Ein Rechtsklick auf einen Tag öffnet ein Menü, mit dem Sie einen Termin einfügen, zu einem Datum gehen oder wählen, wie viele Tage eine Seite zeigt.</translation>
    </message>
    <message>
        <source>Diary event: click it to select it; double-click it (or press Alt+Enter) to change it in the Diary Event Properties window. Right-click it for a menu to cut, copy or delete it, set a reminder or make it repeat; Delete removes the selected event.</source>
        <translation>Termin: Klicken Sie darauf, um ihn auszuwählen; doppelklicken Sie darauf (oder drücken Sie Alt+Eingabe), um ihn im Fenster „Termineigenschaften“ zu ändern. Ein Rechtsklick öffnet ein Menü, mit dem Sie ihn ausschneiden, kopieren oder löschen, eine Erinnerung festlegen oder ihn wiederholen lassen; Entf löscht den ausgewählten Termin.</translation>
    </message>
    <message>
        <source>Tasks tab: click it to open the Tasks section. Right-click it for the section&apos;s menu. Tab and Shift+Tab move from section to section.</source>
        <translation>Reiter „Aufgaben“: Klicken Sie darauf, um den Abschnitt Aufgaben aufzuschlagen. Ein Rechtsklick öffnet das Menü des Abschnitts. Tab und Umschalt+Tab wechseln von Abschnitt zu Abschnitt.</translation>
    </message>
    <message>
        <source>Tasks pages: the Tasks section of your binder. Turn its pages with the page corners, Page Up and Page Down. Right-click a page for its menu.</source>
        <translation>Aufgabenseiten: der Abschnitt Aufgaben Ihres Ringbuchs. Blättern Sie mit den Seitenecken, Bild auf und Bild ab. Ein Rechtsklick auf eine Seite öffnet ihr Menü.</translation>
    </message>
    <message>
        <source>Task: click it to select it; double-click it (or press Alt+Enter) to change it. Click its box to tick it off as done, or right-click it for a menu to cut, copy, delete or mark it.</source>
        <translation>Aufgabe: Klicken Sie darauf, um sie auszuwählen; doppelklicken Sie darauf (oder drücken Sie Alt+Eingabe), um sie zu ändern. Klicken Sie auf ihr Kästchen, um sie als erledigt abzuhaken, oder öffnen Sie mit einem Rechtsklick ein Menü, mit dem Sie sie ausschneiden, kopieren, löschen oder markieren.</translation>
    </message>
    <message>
        <source>Addresses tab: click it to open the Addresses section. Right-click it for the section&apos;s menu. Tab and Shift+Tab move from section to section.</source>
        <translation>Reiter „Adressen“: Klicken Sie darauf, um den Abschnitt Adressen aufzuschlagen. Ein Rechtsklick öffnet das Menü des Abschnitts. Tab und Umschalt+Tab wechseln von Abschnitt zu Abschnitt.</translation>
    </message>
    <message>
        <source>Addresses pages: the Addresses section of your binder. Turn its pages with the page corners, Page Up and Page Down. Right-click a page for its menu.</source>
        <translation>Adressseiten: der Abschnitt Adressen Ihres Ringbuchs. Blättern Sie mit den Seitenecken, Bild auf und Bild ab. Ein Rechtsklick auf eine Seite öffnet ihr Menü.</translation>
    </message>
    <message>
        <source>Letter tabs: click a letter to turn to the addresses filed under it. Names with an accented letter are filed under its plain letter; * holds the names that begin with a digit, a sign or a letter of another alphabet.</source>
        <translation>Buchstabenreiter: Klicken Sie auf einen Buchstaben, um die Adressen aufzuschlagen, die unter ihm abgelegt sind. Namen mit einem Buchstaben mit Akzent stehen unter dem einfachen Buchstaben; unter * stehen die Namen, die mit einer Ziffer, einem Zeichen oder einem Buchstaben eines anderen Alphabets beginnen.</translation>
    </message>
    <message>
        <source>Address: click it to select it; double-click it (or press Alt+Enter) to change it. Right-click it for more.</source>
        <translation>Adresse: Klicken Sie darauf, um sie auszuwählen; doppelklicken Sie darauf (oder drücken Sie Alt+Eingabe), um sie zu ändern. Ein Rechtsklick bietet weitere Befehle.</translation>
    </message>
    <message>
        <source>Supplements tab: click it to open your supplements, the reference pages kept at the back of the binder. Right-click it for the section&apos;s menu.</source>
        <translation>Reiter „Einlagen“: Klicken Sie darauf, um Ihre Einlagen aufzuschlagen, die Nachschlageseiten hinten im Ringbuch. Ein Rechtsklick öffnet das Menü des Abschnitts.</translation>
    </message>
    <message>
        <source>Supplements pages: the reference pages you chose to keep in your binder. Turn them with the page corners, Page Up and Page Down; Ctrl+M goes straight to a supplement. Right-click a page to go to a supplement or to choose which supplements the binder holds.</source>
        <translation>Einlagenseiten: die Nachschlageseiten, die Sie in Ihrem Ringbuch führen. Blättern Sie mit den Seitenecken, Bild auf und Bild ab; Strg+M führt direkt zu einer Einlage. Ein Rechtsklick auf eine Seite führt zu einer Einlage oder wählt, welche Einlagen das Ringbuch enthält.</translation>
    </message>
    <message>
        <source>Calendar page: a page of months. Click a day to open the diary at it; double-click a day to add an event on it. Right-click for a menu to turn to this month, add an event or show the days that have events in bold.</source>
        <translation>Kalenderseite: eine Seite mit Monaten. Klicken Sie auf einen Tag, um das Kalendarium dort aufzuschlagen; doppelklicken Sie auf einen Tag, um dort einen Termin einzufügen. Ein Rechtsklick öffnet ein Menü, mit dem Sie den aktuellen Monat aufschlagen, einen Termin einfügen oder die Tage mit Terminen fett zeigen.</translation>
    </message>
    <message>
        <source>Window menu: close, save or print the planner.</source>
        <translation>Fenstermenü: den Planer schließen, speichern oder drucken.</translation>
    </message>
    <message>
        <source>Diary theme entry: a day from a diary theme or a country&apos;s holidays that you added to the diary. It is shown in grey and is not one of your own events. Right-click it to copy it or to add diary themes.</source>
        <translation>Eintrag eines Kalendariumsthemas: ein Tag aus einem Kalendariumsthema oder den Feiertagen eines Landes, die Sie dem Kalendarium hinzugefügt haben. Er erscheint grau und ist keiner Ihrer eigenen Termine. Ein Rechtsklick darauf kopiert ihn oder fügt Kalendariumsthemen hinzu.</translation>
    </message>
    <message>
        <source>Diary event properties: the details of the event, its reminder and how it repeats. Click a tab to see its page; Ctrl+Tab and Ctrl+Shift+Tab move from page to page.</source>
        <translation>Termineigenschaften: die Angaben zum Termin, seine Erinnerung und wie er sich wiederholt. Klicken Sie auf einen Reiter, um seine Seite zu sehen; Strg+Tab und Strg+Umschalt+Tab wechseln von Seite zu Seite.</translation>
    </message>
    <message>
        <source>Saves your changes and closes the window. Enter does the same.</source>
        <translation>Speichert Ihre Änderungen und schließt das Fenster. Die Eingabetaste tut dasselbe.</translation>
    </message>
    <message>
        <source>Closes the window without saving what you changed since the last &quot;Add Another&quot;. Esc does the same.</source>
        <translation>Schließt das Fenster, ohne zu speichern, was Sie seit dem letzten „Hinzufügen“ geändert haben. Esc tut dasselbe.</translation>
    </message>
    <message>
        <source>Saves this item and clears the window, ready for the next new item.</source>
        <translation>Speichert dieses Element und leert das Fenster für das nächste neue Element.</translation>
    </message>
    <message>
        <source>The day the event starts. Type a date such as &quot;27 Sep&quot;, &quot;fri&quot; or &quot;tom&quot;; Ctrl+comma and Ctrl+full stop step it a day back or on (with Shift, a month).</source>
        <translation>Der Tag, an dem der Termin beginnt. Geben Sie ein Datum wie „27.9.“, „Fr“ oder „morgen“ ein; Strg+Komma und Strg+Punkt setzen es einen Tag zurück oder vor (mit Umschalt einen Monat).</translation>
    </message>
    <message>
        <source>The time the event starts, such as &quot;9:30&quot; or &quot;3pm&quot;; leave it empty for an event without a time.</source>
        <translation>Die Uhrzeit, zu der der Termin beginnt, etwa „9:30“ oder „15:00“; lassen Sie sie leer für einen Termin ohne Uhrzeit.</translation>
    </message>
    <message>
        <source>The day an event that spans several days ends; leave it empty for an event of one day. It takes the same dates and keys as the start date.</source>
        <translation>Der Tag, an dem ein Termin über mehrere Tage endet; lassen Sie ihn leer für einen Termin von einem Tag. Er nimmt dieselben Daten und Tasten an wie das Anfangsdatum.</translation>
    </message>
    <message>
        <source>The time the event ends: a time such as &quot;11:00&quot;, or a length such as &quot;2 hours&quot;.</source>
        <translation>Die Uhrzeit, zu der der Termin endet: eine Uhrzeit wie „11:00“ oder eine Dauer wie „2 Stunden“.</translation>
    </message>
    <message>
        <source>What the event is. Enter saves the event; Ctrl+Enter starts a new line.</source>
        <translation>Worum es bei dem Termin geht. Die Eingabetaste speichert den Termin; Strg+Eingabe beginnt eine neue Zeile.</translation>
    </message>
    <message>
        <source>Click it for an event without a reminder.</source>
        <translation>Klicken Sie hier für einen Termin ohne Erinnerung.</translation>
    </message>
    <message>
        <source>Click it to have an alarm remind you of the event; then choose how long before the event it goes off.</source>
        <translation>Klicken Sie hier, damit ein Alarm Sie an den Termin erinnert; wählen Sie dann, wie lange vor dem Termin er ausgelöst wird.</translation>
    </message>
    <message>
        <source>How long before the event the alarm goes off: type a number or use the arrows (or the Up and Down keys), then choose the unit. Reminders counted in days, weeks or months go off at midnight starting that day.</source>
        <translation>Wie lange vor dem Termin der Alarm ausgelöst wird: Geben Sie eine Zahl ein oder verwenden Sie die Pfeile (oder die Tasten Pfeil nach oben und Pfeil nach unten) und wählen Sie dann die Einheit. Erinnerungen, die in Tagen, Wochen oder Monaten gezählt werden, gehen um Mitternacht zu Beginn dieses Tages los.</translation>
    </message>
    <message>
        <source>The sound played with the alarm, from the planner&apos;s Sounds folder.</source>
        <translation>Der Klang, der mit dem Alarm abgespielt wird, aus dem Ordner „Sounds“ des Planers.</translation>
    </message>
    <message>
        <source>Click it to hear the chosen sound.</source>
        <translation>Klicken Sie hier, um den gewählten Klang anzuhören.</translation>
    </message>
    <message>
        <source>When the alarm will go off, worked out from the event and the choices above; it changes as you change them.</source>
        <translation>Wann der Alarm ausgelöst wird, berechnet aus dem Termin und den Angaben darüber; es ändert sich, wenn Sie diese ändern.</translation>
    </message>
    <message>
        <source>Click it for an event that happens once.</source>
        <translation>Klicken Sie hier für einen Termin, der einmal stattfindet.</translation>
    </message>
    <message>
        <source>Click it for an event that happens again and again; then choose how often.</source>
        <translation>Klicken Sie hier für einen Termin, der sich immer wieder wiederholt; wählen Sie dann, wie oft.</translation>
    </message>
    <message>
        <source>How often the event repeats: type a number or use the arrows (or the Up and Down keys), then choose the unit.</source>
        <translation>Wie oft sich der Termin wiederholt: Geben Sie eine Zahl ein oder verwenden Sie die Pfeile (oder die Tasten Pfeil nach oben und Pfeil nach unten) und wählen Sie dann die Einheit.</translation>
    </message>
    <message>
        <source>The last day the event may repeat on; leave it empty to repeat for ever.</source>
        <translation>Der letzte Tag, an dem sich der Termin wiederholen darf; lassen Sie ihn leer, damit er sich unbegrenzt wiederholt.</translation>
    </message>
    <message>
        <source>The first dates the event falls on, worked out from your choices; they change as you change them.</source>
        <translation>Die ersten Tage, auf die der Termin fällt, berechnet aus Ihren Angaben; sie ändern sich, wenn Sie diese ändern.</translation>
    </message>
    <message>
        <source>Address properties: everything written about one person or company in your address book. Hold Shift as you open an address to get the other size of page.</source>
        <translation>Adresseigenschaften: alles, was in Ihrem Adressbuch über eine Person oder eine Firma steht. Halten Sie beim Öffnen einer Adresse die Umschalttaste gedrückt, um die andere Seitengröße zu erhalten.</translation>
    </message>
    <message>
        <source>Says whether the name beside it is a person&apos;s or a company&apos;s. The Up and Down keys in the name change it too.</source>
        <translation>Gibt an, ob der Name daneben der einer Person oder einer Firma ist. Auch die Tasten Pfeil nach oben und Pfeil nach unten im Namen ändern dies.</translation>
    </message>
    <message>
        <source>The person&apos;s first and last name, or the company&apos;s name. Words get their capitals as you type; the last word is the last name.</source>
        <translation>Vor- und Nachname der Person oder der Name der Firma. Wörter erhalten beim Tippen ihre Großbuchstaben; das letzte Wort ist der Nachname.</translation>
    </message>
    <message>
        <source>Whether the address book files this address under the person or under the company. You can choose only when both are filled in.</source>
        <translation>Ob das Adressbuch diese Adresse unter der Person oder unter der Firma ablegt. Sie können nur wählen, wenn beides ausgefüllt ist.</translation>
    </message>
    <message>
        <source>The person&apos;s first and last name. Words get their capitals as you type; the last word is the last name, with a van, de or bin before it, and a single word after a title is too.</source>
        <translation>Vor- und Nachname der Person. Wörter erhalten beim Tippen ihre Großbuchstaben; das letzte Wort ist der Nachname, zusammen mit einem „van“, „de“ oder „bin“ davor, und ebenso ein einzelnes Wort nach einer Anrede.</translation>
    </message>
    <message>
        <source>The postal address, a line for each line of the envelope. Enter starts a new line; words get their capitals and postcodes their upper case.</source>
        <translation>Die Postanschrift, eine Zeile für jede Zeile auf dem Umschlag. Die Eingabetaste beginnt eine neue Zeile; Wörter erhalten ihre Großbuchstaben und Postleitzahlen Großschreibung.</translation>
    </message>
    <message>
        <source>Anything else worth keeping about this address. Enter starts a new line.</source>
        <translation>Alles Weitere, was zu dieser Adresse aufbewahrt werden soll. Die Eingabetaste beginnt eine neue Zeile.</translation>
    </message>
    <message>
        <source>What kind of number stands beside it: telephone, fax, home, work, mobile or e-mail. Choose (none) for a number without a label.</source>
        <translation>Welche Art von Nummer daneben steht: Telefon, Fax, privat, geschäftlich, mobil oder E-Mail. Wählen Sie (keine) für eine Nummer ohne Bezeichnung.</translation>
    </message>
    <message>
        <source>A telephone number or an e-mail address. The Up and Down keys change the label in the list before it.</source>
        <translation>Eine Telefonnummer oder eine E-Mail-Adresse. Die Tasten Pfeil nach oben und Pfeil nach unten ändern die Bezeichnung in der Liste davor.</translation>
    </message>
    <message>
        <source>How the person is addressed, such as Mr or Ms. Choose one or type your own; leave it empty for none.</source>
        <translation>Wie die Person angesprochen wird, etwa Herr oder Frau. Wählen Sie eine Anrede oder geben Sie eine eigene ein; lassen Sie das Feld für keine Anrede leer.</translation>
    </message>
    <message>
        <source>The company the person works for, or the company this address is for.</source>
        <translation>Die Firma, für die die Person arbeitet, oder die Firma, zu der diese Adresse gehört.</translation>
    </message>
    <message>
        <source>The person&apos;s job at the company, such as &quot;Sales Manager&quot;.</source>
        <translation>Die Tätigkeit der Person in der Firma, etwa „Vertriebsleiterin“.</translation>
    </message>
    <message>
        <source>Marks the address, so that you can print only the marked addresses.</source>
        <translation>Markiert die Adresse, damit Sie nur die markierten Adressen drucken können.</translation>
    </message>
    <message>
        <source>Gives words their capitals as you type a name, company, position or address. A word you type with a capital of your own, or with a sign in it such as c/o, is left as it is, and words such as van, de or of stay in lower case inside a name. Clear the box to type every letter as it should stay; the choice is kept for the next time.</source>
        <translation>Gibt Wörtern beim Tippen eines Namens, einer Firma, einer Position oder einer Adresse ihre Großbuchstaben. Ein Wort, das Sie selbst mit einem Großbuchstaben oder mit einem Zeichen wie c/o tippen, bleibt, wie es ist, und Wörter wie „van“, „de“ oder „von“ bleiben innerhalb eines Namens kleingeschrieben. Deaktivieren Sie das Kästchen, um jeden Buchstaben so zu tippen, wie er bleiben soll; die Wahl wird für das nächste Mal gespeichert.</translation>
    </message>
    <message>
        <source>The date to turn the diary to, such as &quot;27 Sep 1996&quot;, &quot;fri&quot; or &quot;tom&quot;. Ctrl+comma and Ctrl+full stop step it a day back or on (with Shift, a month). Enter goes there.</source>
        <translation>Das Datum, an dem das Kalendarium aufgeschlagen werden soll, etwa „27.9.1996“, „Fr“ oder „morgen“. Strg+Komma und Strg+Punkt setzen es einen Tag zurück oder vor (mit Umschalt einen Monat). Die Eingabetaste führt dorthin.</translation>
    </message>
    <message>
        <source>Turns the diary to the date and closes the window.</source>
        <translation>Schlägt das Kalendarium an dem Datum auf und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Closes the window without doing anything. Esc does the same.</source>
        <translation>Schließt das Fenster, ohne etwas zu tun. Esc tut dasselbe.</translation>
    </message>
    <message>
        <source>Task properties: what the task is, when it is due, how much it matters and whether it is done.</source>
        <translation>Aufgabeneigenschaften: was die Aufgabe ist, wann sie fällig ist, wie wichtig sie ist und ob sie erledigt ist.</translation>
    </message>
    <message>
        <source>What there is to do. Enter saves the task; Ctrl+Enter starts a new line.</source>
        <translation>Was zu tun ist. Die Eingabetaste speichert die Aufgabe; Strg+Eingabe beginnt eine neue Zeile.</translation>
    </message>
    <message>
        <source>The day the task should be done by, such as &quot;27 Sep 1996&quot; or &quot;2 weeks&quot;; leave it empty for a task with no date. Undated tasks come after the dated ones.</source>
        <translation>Der Tag, bis zu dem die Aufgabe erledigt sein soll, etwa „27.9.1996“ oder „2 Wochen“; lassen Sie ihn leer für eine Aufgabe ohne Datum. Aufgaben ohne Datum stehen nach denen mit Datum.</translation>
    </message>
    <message>
        <source>How much the task matters. Tasks due on the same day are listed from the highest priority down.</source>
        <translation>Wie wichtig die Aufgabe ist. Aufgaben, die am selben Tag fällig sind, werden von der höchsten Priorität abwärts aufgeführt.</translation>
    </message>
    <message>
        <source>Tick it once the task is done. A done task is never overdue.</source>
        <translation>Haken Sie es ab, sobald die Aufgabe erledigt ist. Eine erledigte Aufgabe ist nie überfällig.</translation>
    </message>
    <message>
        <source>The supplements in this planner, by group. Click one to choose it, or double-click it to turn to it at once; a group stands for its first supplement.</source>
        <translation>Die Einlagen dieses Planers, nach Gruppen. Klicken Sie auf eine, um sie auszuwählen, oder doppelklicken Sie darauf, um sie sofort aufzuschlagen; eine Gruppe steht für ihre erste Einlage.</translation>
    </message>
    <message>
        <source>Turns to the chosen supplement and closes the window.</source>
        <translation>Schlägt die ausgewählte Einlage auf und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Every supplement found in the Supplements folder, by group. Double-click a supplement, or choose it and click Add, to add it to those in use.</source>
        <translation>Alle Einlagen im Ordner „Supplements“, nach Gruppen. Doppelklicken Sie auf eine Einlage, oder wählen Sie sie aus und klicken Sie auf „Hinzufügen“, um sie zu den verwendeten hinzuzufügen.</translation>
    </message>
    <message>
        <source>The supplements this planner will show, by group. Choose one and click Remove to take it out.</source>
        <translation>Die Einlagen, die dieser Planer zeigen wird, nach Gruppen. Wählen Sie eine aus und klicken Sie auf „Entfernen“, um sie herauszunehmen.</translation>
    </message>
    <message>
        <source>Adds the chosen supplement, or a whole group, to those in use.</source>
        <translation>Fügt die ausgewählte Einlage oder eine ganze Gruppe zu den verwendeten hinzu.</translation>
    </message>
    <message>
        <source>Takes the chosen supplement or group out of those in use.</source>
        <translation>Nimmt die ausgewählte Einlage oder Gruppe aus den verwendeten heraus.</translation>
    </message>
    <message>
        <source>Takes every supplement out of those in use.</source>
        <translation>Nimmt alle Einlagen aus den verwendeten heraus.</translation>
    </message>
    <message>
        <source>Keeps the supplements in use as listed, shows them in the binder and closes the window.</source>
        <translation>Übernimmt die verwendeten Einlagen wie aufgelistet, zeigt sie im Ringbuch und schließt das Fenster.</translation>
    </message>
    <message>
        <source>The diary themes found in the Diary Themes folder. Choose the one to lay over your diary, or (none) for no theme; double-click a theme to take it and close the window.</source>
        <translation>Die Kalendariumsthemen im Ordner „Diary Themes“. Wählen Sie das Thema, das über Ihr Kalendarium gelegt werden soll, oder (keine) für kein Thema; ein Doppelklick auf ein Thema übernimmt es und schließt das Fenster.</translation>
    </message>
    <message>
        <source>The national holidays shown in your diary, from the sets in the National Holidays folder; (none) shows no holidays. New planners start with the set chosen here.</source>
        <translation>Die gesetzlichen Feiertage in Ihrem Kalendarium, aus den Sammlungen im Ordner „National Holidays“; (keine) zeigt keine Feiertage. Neue Planer beginnen mit der hier gewählten Sammlung.</translation>
    </message>
    <message>
        <source>Shows the chosen theme and holidays in grey in your diary and closes the window. They are never saved with your own events.</source>
        <translation>Zeigt das gewählte Thema und die Feiertage grau in Ihrem Kalendarium und schließt das Fenster. Sie werden nie mit Ihren eigenen Terminen gespeichert.</translation>
    </message>
    <message>
        <source>The sections of your planner. Click the one to print; its print range appears beside the list. You cannot choose another section while the range shown is not valid.</source>
        <translation>Die Abschnitte Ihres Planers. Klicken Sie auf den zu druckenden; sein Druckbereich erscheint neben der Liste. Solange der angezeigte Bereich nicht gültig ist, können Sie keinen anderen Abschnitt wählen.</translation>
    </message>
    <message>
        <source>Shows the sheets that will be printed, in a window of their own, before anything goes to the printer.</source>
        <translation>Zeigt die Blätter, die gedruckt werden, in einem eigenen Fenster, bevor etwas an den Drucker geht.</translation>
    </message>
    <message>
        <source>Chooses the page format, the font size and the style the chosen section is printed in, with a picture of a printed sheet.</source>
        <translation>Wählt Seitenformat, Schriftgröße und Stil, in denen der gewählte Abschnitt gedruckt wird, mit einer Abbildung eines gedruckten Blatts.</translation>
    </message>
    <message>
        <source>Chooses the printer, or a PDF file, that the printing goes to.</source>
        <translation>Wählt den Drucker oder eine PDF-Datei, an die der Druck geht.</translation>
    </message>
    <message>
        <source>Prints the chosen section and range and closes the window. Enter does the same.</source>
        <translation>Druckt den gewählten Abschnitt und Bereich und schließt das Fenster. Die Eingabetaste tut dasselbe.</translation>
    </message>
    <message>
        <source>Keeps the section and range you chose for next time and closes the window without printing.</source>
        <translation>Merkt sich Abschnitt und Bereich für das nächste Mal und schließt das Fenster, ohne zu drucken.</translation>
    </message>
    <message>
        <source>What part of the chosen section is printed. Each section keeps its own choice.</source>
        <translation>Welcher Teil des gewählten Abschnitts gedruckt wird. Jeder Abschnitt behält seine eigene Wahl.</translation>
    </message>
    <message>
        <source>Prints the day selected in the diary, and nothing else.</source>
        <translation>Druckt den im Kalendarium ausgewählten Tag und sonst nichts.</translation>
    </message>
    <message>
        <source>Prints a run of days from the date beside it, for as long as you choose below.</source>
        <translation>Druckt eine Folge von Tagen ab dem Datum daneben, so lange, wie Sie unten wählen.</translation>
    </message>
    <message>
        <source>The first day to print, such as &quot;27 Sep&quot;, &quot;fri&quot; or &quot;tom&quot;. In the five and seven day styles it moves back to the Monday of its week.</source>
        <translation>Der erste zu druckende Tag, etwa „27.9.“, „Fr“ oder „morgen“. In den Stilen mit fünf und sieben Tagen rückt er auf den Montag seiner Woche zurück.</translation>
    </message>
    <message>
        <source>How many days, weeks or months to print, from 1 to 100: type a number or use the arrows.</source>
        <translation>Wie viele Tage, Wochen oder Monate gedruckt werden, von 1 bis 100: Geben Sie eine Zahl ein oder verwenden Sie die Pfeile.</translation>
    </message>
    <message>
        <source>Whether the count is of days, weeks or months. The five and seven day styles always print whole weeks.</source>
        <translation>Ob Tage, Wochen oder Monate gezählt werden. Die Stile mit fünf und sieben Tagen drucken immer ganze Wochen.</translation>
    </message>
    <message>
        <source>Prints the diary theme entries and holidays along with your own events.</source>
        <translation>Druckt die Einträge der Kalendariumsthemen und die Feiertage zusammen mit Ihren eigenen Terminen.</translation>
    </message>
    <message>
        <source>Prints the twelve months of this year, January to December.</source>
        <translation>Druckt die zwölf Monate dieses Jahres, Januar bis Dezember.</translation>
    </message>
    <message>
        <source>Prints a run of months from the month beside it, for as long as you choose below.</source>
        <translation>Druckt eine Folge von Monaten ab dem Monat daneben, so lange, wie Sie unten wählen.</translation>
    </message>
    <message>
        <source>A day in the first month to print, such as &quot;Sep 1996&quot;; printing starts at the first of that month.</source>
        <translation>Ein Tag im ersten zu druckenden Monat, etwa „Sep 1996“; der Druck beginnt am Ersten dieses Monats.</translation>
    </message>
    <message>
        <source>How many months or years to print, from 1 to 100: type a number or use the arrows.</source>
        <translation>Wie viele Monate oder Jahre gedruckt werden, von 1 bis 100: Geben Sie eine Zahl ein oder verwenden Sie die Pfeile.</translation>
    </message>
    <message>
        <source>Whether the count is of months or years.</source>
        <translation>Ob Monate oder Jahre gezählt werden.</translation>
    </message>
    <message>
        <source>Shows the days of diary theme entries and holidays on the printed months.</source>
        <translation>Zeigt auf den gedruckten Monaten die Tage mit Einträgen der Kalendariumsthemen und Feiertagen.</translation>
    </message>
    <message>
        <source>Prints every task.</source>
        <translation>Druckt alle Aufgaben.</translation>
    </message>
    <message>
        <source>Prints the tasks that are not yet done.</source>
        <translation>Druckt die Aufgaben, die noch nicht erledigt sind.</translation>
    </message>
    <message>
        <source>Prints the tasks that are done.</source>
        <translation>Druckt die erledigten Aufgaben.</translation>
    </message>
    <message>
        <source>Prints the tasks that are not done and whose day has passed.</source>
        <translation>Druckt die Aufgaben, die nicht erledigt sind und deren Tag vorbei ist.</translation>
    </message>
    <message>
        <source>Prints every address.</source>
        <translation>Druckt alle Adressen.</translation>
    </message>
    <message>
        <source>Prints the addresses you marked in their properties.</source>
        <translation>Druckt die Adressen, die Sie in ihren Eigenschaften markiert haben.</translation>
    </message>
    <message>
        <source>Prints the addresses that are not marked.</source>
        <translation>Druckt die Adressen, die nicht markiert sind.</translation>
    </message>
    <message>
        <source>Prints the address selected in the address book, and nothing else. Next time the choice goes back to the one before.</source>
        <translation>Druckt die im Adressbuch ausgewählte Adresse und sonst nichts. Beim nächsten Mal gilt wieder die vorherige Wahl.</translation>
    </message>
    <message>
        <source>Prints every supplement in this planner.</source>
        <translation>Druckt alle Einlagen dieses Planers.</translation>
    </message>
    <message>
        <source>Prints only the supplement, or the whole group, chosen in the list below.</source>
        <translation>Druckt nur die Einlage oder die ganze Gruppe, die in der Liste unten ausgewählt ist.</translation>
    </message>
    <message>
        <source>The supplements in this planner, by group. Click a supplement to print it alone, or a group to print all its supplements.</source>
        <translation>Die Einlagen dieses Planers, nach Gruppen. Klicken Sie auf eine Einlage, um nur sie zu drucken, oder auf eine Gruppe, um alle ihre Einlagen zu drucken.</translation>
    </message>
    <message>
        <source>The paper planner the pages are cut out for, or Full page to print each page on a whole sheet. As many planner pages as fit go on each sheet, each with a cutting line round it.</source>
        <translation>Der Papierplaner, für den die Seiten zugeschnitten werden, oder „Ganze Seite“, um jede Seite auf ein ganzes Blatt zu drucken. Auf jedes Blatt kommen so viele Planerseiten, wie Platz haben, jede mit einer Schnittlinie ringsum.</translation>
    </message>
    <message>
        <source>How large the printed text is.</source>
        <translation>Wie groß der gedruckte Text ist.</translation>
    </message>
    <message>
        <source>How the section&apos;s pages are laid out on paper.</source>
        <translation>Wie die Seiten des Abschnitts auf dem Papier angeordnet sind.</translation>
    </message>
    <message>
        <source>Turns the planner page on its side, its long side across. Only for a planner format, not for Full page.</source>
        <translation>Legt die Planerseite quer, mit der langen Seite waagerecht. Nur für ein Planerformat, nicht für „Ganze Seite“.</translation>
    </message>
    <message>
        <source>Starts the addresses of each letter on a page of their own.</source>
        <translation>Beginnt die Adressen jedes Buchstabens auf einer eigenen Seite.</translation>
    </message>
    <message>
        <source>Prints the page&apos;s number and the day it is printed at the right of the footer line of every page.</source>
        <translation>Druckt rechts in der Fußzeile jeder Seite die Seitenzahl und den Tag, an dem gedruckt wird.</translation>
    </message>
    <message>
        <source>When a day has more entries than its box holds, prints the same days again on a further page with the entries that did not fit.</source>
        <translation>Wenn ein Tag mehr Einträge hat, als sein Feld fasst, werden dieselben Tage auf einer weiteren Seite mit den Einträgen gedruckt, die nicht hineingepasst haben.</translation>
    </message>
    <message>
        <source>A printed sheet as it will come out with the choices beside it, drawn on the paper of your printer.</source>
        <translation>Ein gedrucktes Blatt, wie es mit den Einstellungen daneben herauskommt, auf dem Papier Ihres Druckers dargestellt.</translation>
    </message>
    <message>
        <source>Keeps the layout and closes the window.</source>
        <translation>Übernimmt das Layout und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Puts the layout back as it was when the window opened and closes it. Esc does the same.</source>
        <translation>Stellt das Layout wieder so her, wie es beim Öffnen des Fensters war, und schließt es. Esc tut dasselbe.</translation>
    </message>
    <message>
        <source>Shows the next sheet.</source>
        <translation>Zeigt das nächste Blatt.</translation>
    </message>
    <message>
        <source>Goes back to the first sheet, worked out afresh from the range.</source>
        <translation>Geht zurück zum ersten Blatt, neu aus dem Bereich berechnet.</translation>
    </message>
    <message>
        <source>Shows the sheet larger.</source>
        <translation>Zeigt das Blatt größer.</translation>
    </message>
    <message>
        <source>Shows the sheet smaller, back to the whole sheet.</source>
        <translation>Zeigt das Blatt kleiner, zurück bis zum ganzen Blatt.</translation>
    </message>
    <message>
        <source>Prints what is shown, without asking again, and closes the preview and the Print window.</source>
        <translation>Druckt das Angezeigte ohne weitere Rückfrage und schließt die Vorschau und das Fenster „Drucken“.</translation>
    </message>
    <message>
        <source>Closes the preview and goes back to the Print window.</source>
        <translation>Schließt die Vorschau und kehrt zum Fenster „Drucken“ zurück.</translation>
    </message>
    <message>
        <source>The sheets as they will be printed. Resize the window to see them larger.</source>
        <translation>Die Blätter, wie sie gedruckt werden. Vergrößern Sie das Fenster, um sie größer zu sehen.</translation>
    </message>
    <message>
        <source>The printers of this computer, and Print to PDF file to write the sheets into a PDF file instead.</source>
        <translation>Die Drucker dieses Computers und „In PDF-Datei drucken“, um die Blätter stattdessen in eine PDF-Datei zu schreiben.</translation>
    </message>
    <message>
        <source>The PDF file the sheets are written to when Print to PDF file is chosen.</source>
        <translation>Die PDF-Datei, in die die Blätter geschrieben werden, wenn „In PDF-Datei drucken“ gewählt ist.</translation>
    </message>
    <message>
        <source>Chooses the PDF file to write.</source>
        <translation>Wählt die PDF-Datei, die geschrieben wird.</translation>
    </message>
    <message>
        <source>What the system says about the chosen printer: its state, its kind, where it is and its description.</source>
        <translation>Was das System über den gewählten Drucker meldet: seinen Zustand, seine Art, seinen Standort und seine Beschreibung.</translation>
    </message>
    <message>
        <source>Prints on the chosen printer from now on and closes the window.</source>
        <translation>Druckt ab jetzt auf dem gewählten Drucker und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Type a word or a few letters of the diary event, task or address you are looking for, then press Enter. Capitals and accents do not matter: &quot;cafe&quot; finds &quot;Café&quot;.</source>
        <translation>Geben Sie ein Wort oder ein paar Buchstaben des gesuchten Termins, der Aufgabe oder der Adresse ein und drücken Sie dann die Eingabetaste. Groß- und Kleinschreibung und Akzente spielen keine Rolle: „cafe“ findet „Café“.</translation>
    </message>
    <message>
        <source>Tick it to search the diary theme and national holiday entries shown in grey too; otherwise only your own events are searched.</source>
        <translation>Aktivieren Sie das Kästchen, um auch die grau angezeigten Einträge der Kalendariumsthemen und gesetzlichen Feiertage zu durchsuchen; sonst werden nur Ihre eigenen Termine durchsucht.</translation>
    </message>
    <message>
        <source>Lists every diary event, task and address that holds the text typed.</source>
        <translation>Listet alle Termine, Aufgaben und Adressen auf, die den eingegebenen Text enthalten.</translation>
    </message>
    <message>
        <source>The records found: their section, their date or name, and the line that holds the text. Double-click one, or select it and press Enter, to turn the binder to it. F3 later goes on to the next one.</source>
        <translation>Die gefundenen Einträge: ihr Abschnitt, ihr Datum oder Name und die Zeile mit dem Text. Doppelklicken Sie auf einen, oder wählen Sie ihn aus und drücken Sie die Eingabetaste, um das Ringbuch dort aufzuschlagen. F3 geht später zum nächsten weiter.</translation>
    </message>
    <message>
        <source>Turns the binder to the selected record, selects it and closes the window.</source>
        <translation>Schlägt das Ringbuch beim ausgewählten Eintrag auf, wählt ihn aus und schließt das Fenster.</translation>
    </message>
    <message>
        <source>The versions of your planner kept each time you saved it, newest first, with the time each was saved. Choose the one to go back to.</source>
        <translation>Die Versionen Ihres Planers, die bei jedem Speichern aufbewahrt wurden, die neueste zuerst, jeweils mit dem Zeitpunkt des Speicherns. Wählen Sie die, zu der Sie zurückkehren möchten.</translation>
    </message>
    <message>
        <source>Opens the chosen version in place of the planner shown. Nothing is written until you save; then the version you replace is kept as a backup too.</source>
        <translation>Öffnet die gewählte Version anstelle des angezeigten Planers. Es wird nichts geschrieben, bevor Sie speichern; dann wird auch die ersetzte Version als Sicherung aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Locate</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Insert &amp;Diary Event...</source>
        <translation>Termin ein&amp;fügen…</translation>
    </message>
    <message>
        <source>Insert Diary &amp;Theme...</source>
        <translation>&amp;Kalendariumsthema einfügen…</translation>
    </message>
    <message>
        <source>&amp;Insert Task...</source>
        <translation>&amp;Aufgabe einfügen…</translation>
    </message>
    <message>
        <source>&amp;Insert Address...</source>
        <translation>&amp;Adresse einfügen…</translation>
    </message>
    <message>
        <source>&amp;Insert Supplements...</source>
        <translation>Einlagen ein&amp;fügen…</translation>
    </message>
    <message>
        <source>Insert &amp;Diary Theme...</source>
        <translation>Kalendariums&amp;thema einfügen…</translation>
    </message>
</context>
<context>
    <name>PageFormats</name>
    <message>
        <source>Standard Filofax (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Standard-Filofax (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Filofax Pocket (120mm x 81mm)</source>
        <translation>Filofax Pocket (120 mm x 81 mm)</translation>
    </message>
    <message>
        <source>Filofax Deskfax (250mm x 176mm)</source>
        <translation>Filofax Deskfax (250 mm x 176 mm)</translation>
    </message>
    <message>
        <source>Filofax System (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Filofax System (8 ½&quot; x 5 ½&quot;)</translation>
    </message>
    <message>
        <source>Day-Timer Pocket (6 ½&quot; x 3 ½&quot;)</source>
        <translation>Day-Timer Pocket (6 ½&quot; x 3 ½&quot;)</translation>
    </message>
    <message>
        <source>Day-Timer J Size (5&quot; x 2 ¾&quot;)</source>
        <translation>Day-Timer Größe J (5&quot; x 2 ¾&quot;)</translation>
    </message>
    <message>
        <source>Day-Timer K Size (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Day-Timer Größe K (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Day-Timer L Size (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Day-Timer Größe L (8 ½&quot; x 5 ½&quot;)</translation>
    </message>
    <message>
        <source>Day Runner Small (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Day Runner klein (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Day Runner Large (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Day Runner groß (8 ½&quot; x 5 ½&quot;)</translation>
    </message>
    <message>
        <source>Franklin Compact (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Franklin Compact (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Franklin Standard (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Franklin Standard (8 ½&quot; x 5 ½&quot;)</translation>
    </message>
    <message>
        <source>Time Manager (180mm x 110mm)</source>
        <translation>Time Manager (180 mm x 110 mm)</translation>
    </message>
    <message>
        <source>Time Manager A5 (210mm x 148mm)</source>
        <translation>Time Manager A5 (210 mm x 148 mm)</translation>
    </message>
    <message>
        <source>Rolodex Small (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Rolodex klein (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Rolodex Large (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Rolodex groß (8 ½&quot; x 5 ½&quot;)</translation>
    </message>
    <message>
        <source>Full page</source>
        <translation>Ganze Seite</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE initialization failed. Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>OLE konnte nicht initialisiert werden. Stellen Sie sicher, dass die OLE-Bibliotheken in der richtigen Version vorliegen.</translation>
    </message>
    <message>
        <source>Failed to create object. Make sure the object is entered in the system registry.</source>
        <comment>102</comment>
        <translation>Das Objekt konnte nicht erstellt werden. Stellen Sie sicher, dass das Objekt in der Systemregistrierung eingetragen ist.</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>103</comment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Add A&amp;nother</source>
        <comment>106</comment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Diary Event Properties</source>
        <comment>107</comment>
        <translation>Termineigenschaften</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>108</comment>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Diary</source>
        <comment>109</comment>
        <translation>Kalendarium</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>110</comment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Addresses</source>
        <comment>111</comment>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Notepad</source>
        <comment>112</comment>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Supplements</source>
        <comment>113</comment>
        <translation>Einlagen</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>114</comment>
        <translation>Minute</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>115</comment>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>day</source>
        <comment>116</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>week</source>
        <comment>117</comment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>month</source>
        <comment>118</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>year</source>
        <comment>119</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>minutes</source>
        <comment>120</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>121</comment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>days</source>
        <comment>122</comment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <comment>123</comment>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <comment>124</comment>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <comment>125</comment>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Addresses.csv</source>
        <comment>126</comment>
        <translation>Addresses.csv</translation>
    </message>
    <message>
        <source>123</source>
        <comment>127</comment>
        <translation>123</translation>
    </message>
    <message>
        <source>Zemrik Tessarine

Tessarine
Zemrik Tessarine Files (*.zmt)
.zmt
Tessarine.File
Zemrik Tessarine File</source>
        <comment>128</comment>
        <translation>Zemrik Tessarine

Tessarine
Zemrik-Tessarine-Dateien (*.zmt)
.zmt
Tessarine.File
Zemrik-Tessarine-Datei</translation>
    </message>
    <message>
        <source>The Clipboard is in use by another application. Try again, or close all other applications first.</source>
        <comment>129</comment>
        <translation>Die Zwischenablage wird von einer anderen Anwendung verwendet. Versuchen Sie es erneut, oder schließen Sie zuerst alle anderen Anwendungen.</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>130</comment>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>131</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>132</comment>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Uncompleted Tasks</source>
        <comment>134</comment>
        <translation>Unerledigte Aufgaben</translation>
    </message>
    <message>
        <source>%#d %B %y</source>
        <comment>135</comment>
        <translation>%#d %B %y</translation>
    </message>
    <message>
        <source>%#I:%M %p</source>
        <comment>137</comment>
        <translation>%#I:%M %p</translation>
    </message>
    <message>
        <source>%#I:%M</source>
        <comment>138</comment>
        <translation>%#I:%M</translation>
    </message>
    <message>
        <source>The diary event has no description. Please type some text before continuing.</source>
        <comment>140</comment>
        <translation>Der Termin hat keine Beschreibung. Bitte geben Sie einen Text ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected diary event?</source>
        <comment>141</comment>
        <translation>Möchten Sie den ausgewählten Termin wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected item?</source>
        <comment>142</comment>
        <translation>Möchten Sie das ausgewählte Element wirklich löschen?</translation>
    </message>
    <message>
        <source>The task has no description. Please type some text before continuing.</source>
        <comment>143</comment>
        <translation>Die Aufgabe hat keine Beschreibung. Bitte geben Sie einen Text ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Task Properties</source>
        <comment>144</comment>
        <translation>Aufgabeneigenschaften</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected task?</source>
        <comment>147</comment>
        <translation>Möchten Sie die ausgewählte Aufgabe wirklich löschen?</translation>
    </message>
    <message>
        <source>Highest Priority</source>
        <comment>148</comment>
        <translation>Höchste Priorität</translation>
    </message>
    <message>
        <source>High Priority</source>
        <comment>149</comment>
        <translation>Hohe Priorität</translation>
    </message>
    <message>
        <source>Normal Priority</source>
        <comment>150</comment>
        <translation>Normale Priorität</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <comment>151</comment>
        <translation>Niedrige Priorität</translation>
    </message>
    <message>
        <source>Lowest Priority</source>
        <comment>152</comment>
        <translation>Niedrigste Priorität</translation>
    </message>
    <message>
        <source>Address Properties</source>
        <comment>153</comment>
        <translation>Adresseigenschaften</translation>
    </message>
    <message>
        <source>The address has no name. Please type a name before continuing.</source>
        <comment>154</comment>
        <translation>Die Adresse hat keinen Namen. Bitte geben Sie einen Namen ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>155</comment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Tel</source>
        <comment>156</comment>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>157</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>158</comment>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Work</source>
        <comment>159</comment>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <source>Mobile</source>
        <comment>160</comment>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>E-mail</source>
        <comment>161</comment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>%#d %b %y</source>
        <comment>163</comment>
        <translation>%#d %b %y</translation>
    </message>
    <message>
        <source>Comma Separated (*.csv)|*.csv|Text Files (*.asc;*.txt)|*.asc;*.txt|Schedule+ Interchange (*.sc2)|*.sc2|All Files (*.*)|*.*|</source>
        <comment>164</comment>
        <translation>Kommagetrennt (*.csv)|*.csv|Textdateien (*.asc;*.txt)|*.asc;*.txt|Schedule+ Interchange (*.sc2)|*.sc2|Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>The repeat until date occurs before the event start date.
Type a date that is after %1.</source>
        <comment>165</comment>
        <translation>Das Datum „Wiederholen bis“ liegt vor dem Beginn des Termins.
Geben Sie ein Datum nach dem %1 ein.</translation>
    </message>
    <message>
        <source>The address has no name. Please type a name or company name before continuing.</source>
        <comment>166</comment>
        <translation>Die Adresse hat keinen Namen. Bitte geben Sie einen Namen oder einen Firmennamen ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>%#d %B %Y</source>
        <comment>167</comment>
        <translation>%#d %B %Y</translation>
    </message>
    <message>
        <source>The Clipboard contains the wrong type of information. Tessarine only supports text from other applications.</source>
        <comment>168</comment>
        <translation>Die Zwischenablage enthält Daten der falschen Art. Tessarine übernimmt aus anderen Anwendungen nur Text.</translation>
    </message>
    <message>
        <source>New event</source>
        <comment>169</comment>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>New task</source>
        <comment>170</comment>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>The Clipboard contains information from the wrong section. Only diary events and tasks can be copied between sections.</source>
        <comment>171</comment>
        <translation>Die Zwischenablage enthält Daten aus dem falschen Abschnitt. Nur Termine und Aufgaben lassen sich zwischen Abschnitten kopieren.</translation>
    </message>
    <message>
        <source> a and de on </source>
        <comment>172</comment>
        <translation> und von vom zu zum zur der den van de </translation>
    </message>
    <message>
        <source>The selected print range is empty. Try again with a different range.</source>
        <comment>175</comment>
        <translation>Der ausgewählte Druckbereich ist leer. Versuchen Sie es mit einem anderen Bereich erneut.</translation>
    </message>
    <message>
        <source>Completed Tasks</source>
        <comment>176</comment>
        <translation>Erledigte Aufgaben</translation>
    </message>
    <message>
        <source>Overdue Tasks</source>
        <comment>177</comment>
        <translation>Überfällige Aufgaben</translation>
    </message>
    <message>
        <source>%A %#d %B %Y</source>
        <comment>178</comment>
        <translation>%A %#d %B %Y</translation>
    </message>
    <message>
        <source>Unable to play the selected sound. The file may be of the wrong type, or it does not exist.</source>
        <comment>179</comment>
        <translation>Der ausgewählte Klang kann nicht abgespielt werden. Die Datei hat möglicherweise das falsche Format oder ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>180</comment>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>181</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Incorrect snooze delay. Type a number between 1 and 99.</source>
        <comment>182</comment>
        <translation>Ungültige Verzögerung. Geben Sie eine Zahl zwischen 1 und 99 ein.</translation>
    </message>
    <message>
        <source>There are %d reminder(s) remaining.
Are you sure you want to ignore them?</source>
        <comment>183</comment>
        <translation>Es stehen noch %d Erinnerung(en) aus.
Möchten Sie sie wirklich ignorieren?</translation>
    </message>
    <message>
        <source>none</source>
        <comment>184</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Printed with Zemrik® Tessarine 1.0</source>
        <comment>185</comment>
        <translation>Gedruckt mit Zemrik® Tessarine 1.0</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>186</comment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The reminder time has already passed. Do you want to insert the event anyway?</source>
        <comment>189</comment>
        <translation>Der Zeitpunkt der Erinnerung ist bereits vorbei. Möchten Sie den Termin trotzdem einfügen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear repeated occurrences of this item?</source>
        <comment>190</comment>
        <translation>Möchten Sie die Wiederholungen dieses Elements wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the reminder for this item?</source>
        <comment>191</comment>
        <translation>Möchten Sie die Erinnerung für dieses Element wirklich entfernen?</translation>
    </message>
    <message>
        <source>Today&apos;s Fortune Cookie...</source>
        <comment>240</comment>
        <translation>Glückskeks des Tages…</translation>
    </message>
    <message>
        <source>Fortune Cookie file not found. You may need to re-install Zemrik Tessarine.</source>
        <comment>241</comment>
        <translation>Die Glückskeksdatei wurde nicht gefunden. Möglicherweise müssen Sie Zemrik Tessarine neu installieren.</translation>
    </message>
    <message>
        <source>Fortune Cookie file is unreadable. You may need to re-install Zemrik Tessarine.</source>
        <comment>242</comment>
        <translation>Die Glückskeksdatei ist nicht lesbar. Möglicherweise müssen Sie Zemrik Tessarine neu installieren.</translation>
    </message>
    <message>
        <source>Imports information into the current file</source>
        <comment>32771</comment>
        <translation>Importiert Daten in die aktuelle Datei</translation>
    </message>
    <message>
        <source>Exports information from the current file</source>
        <comment>32772</comment>
        <translation>Exportiert Daten aus der aktuellen Datei</translation>
    </message>
    <message>
        <source>Turns to the start of the next Supplement
Next Supplement</source>
        <comment>32851</comment>
        <translation>Schlägt den Anfang der nächsten Einlage auf
Nächste Einlage</translation>
    </message>
    <message>
        <source>Turns to the start of the previous Supplement
Previous Supplement</source>
        <comment>32852</comment>
        <translation>Schlägt den Anfang der vorherigen Einlage auf
Vorherige Einlage</translation>
    </message>
    <message>
        <source>Zemrik Tessarine</source>
        <comment>57344</comment>
        <translation>Zemrik Tessarine</translation>
    </message>
    <message>
        <source>12:22 PM</source>
        <comment>59142</comment>
        <translation>12:22</translation>
    </message>
    <message>
        <source>Wednesday, 27 September 1996</source>
        <comment>59143</comment>
        <translation>Donnerstag, 26. September 1996</translation>
    </message>
    <message>
        <source>The diary event has no start date. Please type a date before continuing.</source>
        <comment>61000</comment>
        <translation>Der Termin hat kein Anfangsdatum. Bitte geben Sie ein Datum ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>The repeat until date falls within the event&apos;s first occurrence.
Type a date that is after %1.</source>
        <comment>61001</comment>
        <translation>Das Datum „Wiederholen bis“ liegt innerhalb des ersten Vorkommens des Termins.
Geben Sie ein Datum nach dem %1 ein.</translation>
    </message>
    <message>
        <source>Unable to read from %1, you are not allowed to read it.</source>
        <comment>61100</comment>
        <translation>%1 kann nicht gelesen werden, Sie haben keine Leseberechtigung.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <comment>61101</comment>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is a device, a pipe or a socket, not a file.</source>
        <comment>61102</comment>
        <translation>%1 kann nicht gelesen werden, da es sich um ein Gerät, eine Pipe oder einen Socket handelt, nicht um eine Datei.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is too large.</source>
        <comment>61103</comment>
        <translation>%1 kann nicht gelesen werden, die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <comment>61110</comment>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <comment>61111</comment>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The printer %1 could not print. Check that it is ready, then try again.</source>
        <comment>61112</comment>
        <translation>Der Drucker %1 konnte nicht drucken. Prüfen Sie, ob er bereit ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Page too big to fit</source>
        <comment>61120</comment>
        <translation>Seite zu groß</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <comment>61121</comment>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <comment>61140</comment>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>61141</comment>
        <translation>vCard-Dateien (*.vcf)</translation>
    </message>
    <message>
        <source>vCard 4.0 files (*.vcf)</source>
        <comment>61142</comment>
        <translation>vCard-4.0-Dateien (*.vcf)</translation>
    </message>
    <message>
        <source>Imported from %1:</source>
        <comment>61143</comment>
        <translation>Importiert aus %1:</translation>
    </message>
    <message>
        <source>Diary events: %1, repeating: %2</source>
        <comment>61144</comment>
        <translation>Termine: %1, davon wiederkehrend: %2</translation>
    </message>
    <message>
        <source>Repeating events the planner cannot repeat: %1, added as single events: %2</source>
        <comment>61145</comment>
        <translation>Wiederkehrende Termine, die der Planer nicht wiederholen kann: %1, als einzelne Termine hinzugefügt: %2</translation>
    </message>
    <message>
        <source>Reminders: %1</source>
        <comment>61146</comment>
        <translation>Erinnerungen: %1</translation>
    </message>
    <message>
        <source>Tasks: %1</source>
        <comment>61147</comment>
        <translation>Aufgaben: %1</translation>
    </message>
    <message>
        <source>Addresses: %1</source>
        <comment>61148</comment>
        <translation>Adressen: %1</translation>
    </message>
    <message>
        <source>Not carried:</source>
        <comment>61149</comment>
        <translation>Nicht übernommen:</translation>
    </message>
    <message>
        <source>Events and dates outside the years 1980 to 2030: %1</source>
        <comment>61150</comment>
        <translation>Termine und Daten außerhalb der Jahre 1980 bis 2030: %1</translation>
    </message>
    <message>
        <source>Alarms (an event keeps one display alarm before its start): %1</source>
        <comment>61151</comment>
        <translation>Alarme (ein Termin behält einen Anzeigealarm vor seinem Beginn): %1</translation>
    </message>
    <message>
        <source>%2 properties: %1</source>
        <comment>61152</comment>
        <translation>Eigenschaften (%2): %1</translation>
    </message>
    <message>
        <source>Photos: %1</source>
        <comment>61153</comment>
        <translation>Fotos: %1</translation>
    </message>
    <message>
        <source>%2 entries: %1</source>
        <comment>61154</comment>
        <translation>Einträge (%2): %1</translation>
    </message>
    <message>
        <source>Times of day of task due dates (a task keeps the day): %1</source>
        <comment>61155</comment>
        <translation>Uhrzeiten bei Fälligkeitsdaten von Aufgaben (eine Aufgabe behält den Tag): %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2
Nothing was imported.</source>
        <comment>61156</comment>
        <translation>%1 kann nicht importiert werden: %2
Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <comment>61157</comment>
        <translation>Es ist keine iCalendar-Datei.</translation>
    </message>
    <message>
        <source>it is not a vCard file.</source>
        <comment>61158</comment>
        <translation>Es ist keine vCard-Datei.</translation>
    </message>
    <message>
        <source>a line is damaged (%1).</source>
        <comment>61159</comment>
        <translation>Eine Zeile ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>it holds more entries than the planner can take.</source>
        <comment>61161</comment>
        <translation>Die Datei enthält mehr Einträge, als der Planer aufnehmen kann.</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <comment>61162</comment>
        <translation>Ort: %1</translation>
    </message>
    <message>
        <source>Times in time zones this computer does not know (read as wall-clock times): %1</source>
        <comment>61164</comment>
        <translation>Zeiten in Zeitzonen, die dieser Computer nicht kennt (als Ortszeit gelesen): %1</translation>
    </message>
    <message>
        <source>a card is not closed.</source>
        <comment>61165</comment>
        <translation>Eine Karte ist nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>line %1 cannot be read.</source>
        <comment>61166</comment>
        <translation>Zeile %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>it is not an iCalendar (.ics), vCard (.vcf) or address text (.csv, .txt) file.</source>
        <comment>61167</comment>
        <translation>Es ist keine iCalendar-Datei (.ics), keine vCard-Datei (.vcf) und keine Adresstextdatei (.csv, .txt).</translation>
    </message>
    <message>
        <source>other</source>
        <comment>61168</comment>
        <translation>sonstige</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>61170</comment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>61171</comment>
        <translation>Wieder&amp;herstellen: %1</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <comment>61172</comment>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <comment>61173</comment>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>61174</comment>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <comment>61175</comment>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <comment>61176</comment>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Event</source>
        <comment>61177</comment>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>61178</comment>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>61179</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Snooze Reminder</source>
        <comment>61180</comment>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Dismiss Reminders</source>
        <comment>61181</comment>
        <translation>Erinnerungen verwerfen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Diary Theme not found. You may need to install this Diary Theme on your computer.</source>
        <comment>61191</comment>
        <translation>Das Kalendariumsthema „%1“ wurde nicht gefunden. Möglicherweise müssen Sie dieses Kalendariumsthema auf Ihrem Computer installieren.</translation>
    </message>
    <message>
        <source>* imported item *</source>
        <comment>61204</comment>
        <translation>* importierter Eintrag *</translation>
    </message>
    <message>
        <source>at</source>
        <comment>61205</comment>
        <translation>bei</translation>
    </message>
    <message>
        <source>Works at</source>
        <comment>61206</comment>
        <translation>Arbeitet bei</translation>
    </message>
    <message>
        <source>Contact: </source>
        <comment>61207</comment>
        <translation>Kontakt: </translation>
    </message>
    <message>
        <source>The planner file on disk has not been changed. To keep your work, choose Save As on the File menu and save the planner in another folder or on another disk.</source>
        <comment>61210</comment>
        <translation>Die Planerdatei auf dem Datenträger wurde nicht verändert. Um Ihre Arbeit zu behalten, wählen Sie im Menü „Datei“ den Befehl „Speichern unter“ und speichern den Planer in einem anderen Ordner oder auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>Zemrik Tessarine did not close properly. Changes to %1 were kept at %2 but never saved.

Do you want to restore them? If not, they are kept with the planner&apos;s backups (Revert to Backup on the File menu).</source>
        <comment>61211</comment>
        <translation>Zemrik Tessarine wurde nicht ordnungsgemäß beendet. Änderungen an %1 wurden unter %2 aufbewahrt, aber nie gespeichert.

Möchten Sie sie wiederherstellen? Wenn nicht, bleiben sie bei den Sicherungen des Planers erhalten („Sicherung wiederherstellen“ im Menü „Datei“).</translation>
    </message>
    <message>
        <source>No earlier versions of %1 have been kept yet. A backup is kept each time you save the planner.</source>
        <comment>61212</comment>
        <translation>Von %1 wurden noch keine früheren Versionen aufbewahrt. Bei jedem Speichern des Planers wird eine Sicherung angelegt.</translation>
    </message>
    <message>
        <source>The kept changes could not be read and have been discarded.</source>
        <comment>61213</comment>
        <translation>Die aufbewahrten Änderungen konnten nicht gelesen werden und wurden verworfen.</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <comment>61214</comment>
        <translation>%1 gefunden.</translation>
    </message>
    <message>
        <source>No diary event, task or address holds &quot;%1&quot;.</source>
        <comment>61215</comment>
        <translation>Kein Termin, keine Aufgabe und keine Adresse enthält „%1“.</translation>
    </message>
    <message>
        <source>(no due date)</source>
        <comment>61216</comment>
        <translation>(kein Fälligkeitsdatum)</translation>
    </message>
    <message>
        <source>Entries and lines too damaged to read: %1</source>
        <comment>61220</comment>
        <translation>Einträge und Zeilen, die zu stark beschädigt waren, um sie zu lesen: %1</translation>
    </message>
    <message>
        <source>Repeat rules too fine to follow to their end, followed part of the way: %1</source>
        <comment>61221</comment>
        <translation>Wiederholungsregeln, zu fein, um ihnen bis zum Ende zu folgen, teilweise übernommen: %1</translation>
    </message>
    <message>
        <source>Already in the planner, updated: %1</source>
        <comment>61222</comment>
        <translation>Bereits im Planer, aktualisiert: %1</translation>
    </message>
    <message>
        <source>Already in the planner, unchanged: %1</source>
        <comment>61223</comment>
        <translation>Bereits im Planer, unverändert: %1</translation>
    </message>
    <message>
        <source>the import was cancelled.</source>
        <comment>61224</comment>
        <translation>Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <comment>61225</comment>
        <translation>%1 wird importiert…</translation>
    </message>
    <message>
        <source>Columns as %1 writes them</source>
        <comment>61250</comment>
        <translation>Spalten, wie %1 sie schreibt</translation>
    </message>
    <message>
        <source>its first line names no column of an address book this planner knows.</source>
        <comment>61251</comment>
        <translation>Die erste Zeile nennt keine Spalte eines Adressbuchs, das dieser Planer kennt.</translation>
    </message>
    <message>
        <source>Zemrik Tessarine</source>
        <comment>61252</comment>
        <translation>Zemrik Tessarine</translation>
    </message>
    <message>
        <source>Outlook</source>
        <comment>61253</comment>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <comment>61254</comment>
        <translation>Google Contacts</translation>
    </message>
    <message>
        <source>Thunderbird</source>
        <comment>61255</comment>
        <translation>Thunderbird</translation>
    </message>
    <message>
        <source>Unable to write to %1, its folder does not exist.</source>
        <comment>61310</comment>
        <translation>%1 kann nicht geschrieben werden, der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>To keep your work, choose Save As on the File menu and save the planner in another folder or on another disk.</source>
        <comment>61311</comment>
        <translation>Um Ihre Arbeit zu behalten, wählen Sie im Menü „Datei“ den Befehl „Speichern unter“ und speichern den Planer in einem anderen Ordner oder auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it holds more entries than the planner can take.</source>
        <comment>61312</comment>
        <translation>%1 kann nicht gelesen werden, die Datei enthält mehr Einträge, als der Planer aufnehmen kann.</translation>
    </message>
    <message>
        <source>This event repeats. Delete only this occurrence, this and the following occurrences, or the whole series?</source>
        <comment>61340</comment>
        <translation>Dieser Termin wiederholt sich. Möchten Sie nur dieses Vorkommen, dieses und alle folgenden Vorkommen oder die ganze Serie löschen?</translation>
    </message>
    <message>
        <source>This event repeats. Cut only this occurrence, this and the following occurrences, or the whole series?</source>
        <comment>61341</comment>
        <translation>Dieser Termin wiederholt sich. Möchten Sie nur dieses Vorkommen, dieses und alle folgenden Vorkommen oder die ganze Serie ausschneiden?</translation>
    </message>
    <message>
        <source>This event repeats. Change only this occurrence, this and the following occurrences, or the whole series?</source>
        <comment>61342</comment>
        <translation>Dieser Termin wiederholt sich. Möchten Sie nur dieses Vorkommen, dieses und alle folgenden Vorkommen oder die ganze Serie ändern?</translation>
    </message>
    <message>
        <source>&amp;This occurrence</source>
        <comment>61343</comment>
        <translation>Nur &amp;dieses Vorkommen</translation>
    </message>
    <message>
        <source>This and &amp;following</source>
        <comment>61344</comment>
        <translation>Dieses und alle &amp;folgenden</translation>
    </message>
    <message>
        <source>The whole &amp;series</source>
        <comment>61345</comment>
        <translation>Die ganze &amp;Serie</translation>
    </message>
    <message>
        <source>This is not a date the planner can read.</source>
        <comment>61346</comment>
        <translation>Dieses Datum kann der Planer nicht lesen.</translation>
    </message>
    <message>
        <source>Type a date between 1 January 1980 and 31 December 2030.</source>
        <comment>61347</comment>
        <translation>Geben Sie ein Datum zwischen dem 1. Januar 1980 und dem 31. Dezember 2030 ein.</translation>
    </message>
    <message>
        <source>The event ends at %1, before it starts at %2. When does it end?</source>
        <comment>61348</comment>
        <translation>Der Termin endet um %1, bevor er um %2 beginnt. Wann endet er?</translation>
    </message>
    <message>
        <source>Ends the &amp;next day</source>
        <comment>61349</comment>
        <translation>Endet am &amp;nächsten Tag</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <comment>61350</comment>
        <translation>Endet um %1</translation>
    </message>
    <message>
        <source>&amp;Change the time</source>
        <comment>61351</comment>
        <translation>&amp;Uhrzeit ändern</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>61370</comment>
        <translation>heute fällig</translation>
    </message>
    <message>
        <source>The contact card on the Clipboard cannot be pasted: %1</source>
        <comment>61400</comment>
        <translation>Die Kontaktkarte in der Zwischenablage kann nicht eingefügt werden: %1</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <comment>61420</comment>
        <translation>+%1 weitere</translation>
    </message>
    <message>
        <source>Page %1</source>
        <comment>61421</comment>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>+%1 more lines</source>
        <comment>61422</comment>
        <translation>+%1 weitere Zeilen</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>61423</comment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>61440</comment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Full address</source>
        <comment>61448</comment>
        <translation>Vollständige Adresse</translation>
    </message>
    <message>
        <source>Compact address</source>
        <comment>61449</comment>
        <translation>Kompakte Adresse</translation>
    </message>
    <message>
        <source>Telephone list</source>
        <comment>61450</comment>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>Single page</source>
        <comment>61451</comment>
        <translation>Einzelne Seite</translation>
    </message>
    <message>
        <source>Daily list</source>
        <comment>61452</comment>
        <translation>Tagesliste</translation>
    </message>
    <message>
        <source>One day</source>
        <comment>61453</comment>
        <translation>Ein Tag</translation>
    </message>
    <message>
        <source>Five day</source>
        <comment>61454</comment>
        <translation>Fünf Tage</translation>
    </message>
    <message>
        <source>Seven day</source>
        <comment>61455</comment>
        <translation>Sieben Tage</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <comment>61464</comment>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Reminder...</source>
        <comment>61468</comment>
        <translation>Erinnerung…</translation>
    </message>
    <message>
        <source>No default printer selected. Please add a printer to your system and try again.</source>
        <comment>61471</comment>
        <translation>Kein Standarddrucker ausgewählt. Bitte richten Sie einen Drucker in Ihrem System ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 reminders while you were away</source>
        <comment>61500</comment>
        <translation>%1 Erinnerungen während Ihrer Abwesenheit</translation>
    </message>
    <message>
        <source>Snooze %1 %2</source>
        <comment>61501</comment>
        <translation>In %1 %2 erneut erinnern</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>61502</comment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>61503</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>61504</comment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>&amp;Open Tessarine</source>
        <comment>61505</comment>
        <translation>Tessarine ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;New Event</source>
        <comment>61506</comment>
        <translation>&amp;Neuer Termin</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Agenda</source>
        <comment>61507</comment>
        <translation>&amp;Tagesübersicht</translation>
    </message>
    <message>
        <source>&amp;Snooze All</source>
        <comment>61508</comment>
        <translation>Alle &amp;später erinnern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>61509</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Start with the &amp;Desktop</source>
        <comment>61510</comment>
        <translation>Mit dem &amp;Desktop starten</translation>
    </message>
    <message>
        <source>Keep Tessarine running when its window is closed, so that reminders still ring?</source>
        <comment>61511</comment>
        <translation>Soll Tessarine weiterlaufen, wenn das Fenster geschlossen wird, damit Erinnerungen weiterhin erscheinen?</translation>
    </message>
    <message>
        <source>Tessarine keeps running, so that reminders still ring. To get its window back, start Tessarine again.</source>
        <comment>61512</comment>
        <translation>Tessarine läuft weiter, damit Erinnerungen weiterhin erscheinen. Um das Fenster zurückzuholen, starten Sie Tessarine erneut.</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <comment>61513</comment>
        <translation>Heute ist nichts geplant</translation>
    </message>
    <message>
        <source>Zemrik Tessarine: next reminder %1</source>
        <comment>61514</comment>
        <translation>Zemrik Tessarine: nächste Erinnerung %1</translation>
    </message>
    <message>
        <source>Sections</source>
        <comment>61540</comment>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>today</source>
        <comment>61541</comment>
        <translation>heute</translation>
    </message>
    <message>
        <source>overdue</source>
        <comment>61542</comment>
        <translation>überfällig</translation>
    </message>
    <message>
        <source>has a reminder</source>
        <comment>61543</comment>
        <translation>hat eine Erinnerung</translation>
    </message>
    <message>
        <source>has events</source>
        <comment>61544</comment>
        <translation>hat Termine</translation>
    </message>
    <message>
        <source>completed</source>
        <comment>61545</comment>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>Month calendar</source>
        <comment>61546</comment>
        <translation>Monatskalender</translation>
    </message>
    <message>
        <source>marked</source>
        <comment>61547</comment>
        <translation>markiert</translation>
    </message>
    <message>
        <source>%1 (this planner&apos;s version: both sides changed it)</source>
        <comment>61570</comment>
        <translation>%1 (Version dieses Planers: auf beiden Seiten geändert)</translation>
    </message>
    <message>
        <source>Sent %1 new, %2 changed, %3 deleted; received %4 new, %5 changed, %6 deleted.</source>
        <comment>61571</comment>
        <translation>Gesendet: %1 neu, %2 geändert, %3 gelöscht; empfangen: %4 neu, %5 geändert, %6 gelöscht.</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <comment>61572</comment>
        <translation>Auf beiden Seiten geändert, beide Versionen behalten: %1</translation>
    </message>
    <message>
        <source>The server&apos;s copy holds more than the planner can: your change stays here only: %1</source>
        <comment>61573</comment>
        <translation>Die Kopie auf dem Server fasst mehr, als der Planer kann: Ihre Änderung bleibt nur hier: %1</translation>
    </message>
    <message>
        <source>The server listed the calendar as empty: nothing was deleted here.</source>
        <comment>61574</comment>
        <translation>Der Server meldete den Kalender als leer: Hier wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The server holds another entry where %1 belongs. Nothing was changed.</source>
        <comment>61575</comment>
        <translation>Der Server hat einen anderen Eintrag dort, wo %1 hingehört. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The server keeps changing the entry %1. Sync again later.</source>
        <comment>61576</comment>
        <translation>Der Server ändert den Eintrag %1 ständig. Gleichen Sie später erneut ab.</translation>
    </message>
    <message>
        <source>The server&apos;s answer cannot be read (%1). Nothing was changed; try again later.</source>
        <comment>61577</comment>
        <translation>Die Antwort des Servers kann nicht gelesen werden (%1). Es wurde nichts geändert; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server refused the user name or password (401). Check them and try again.</source>
        <comment>61578</comment>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt (401). Prüfen Sie beides und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server does not let this account do that (403). Check the account&apos;s rights on the server.</source>
        <comment>61579</comment>
        <translation>Der Server erlaubt diesem Konto diese Aktion nicht (403). Prüfen Sie die Rechte des Kontos auf dem Server.</translation>
    </message>
    <message>
        <source>The server has no collection at this address (404). Check the address.</source>
        <comment>61580</comment>
        <translation>Der Server hat unter dieser Adresse keine Sammlung (404). Prüfen Sie die Adresse.</translation>
    </message>
    <message>
        <source>Another program changed the entry at the same time (412). Sync again.</source>
        <comment>61581</comment>
        <translation>Ein anderes Programm hat den Eintrag gleichzeitig geändert (412). Gleichen Sie erneut ab.</translation>
    </message>
    <message>
        <source>The server has no room left (507). Free space on the server, then sync again.</source>
        <comment>61582</comment>
        <translation>Auf dem Server ist kein Platz mehr (507). Schaffen Sie Platz auf dem Server und gleichen Sie dann erneut ab.</translation>
    </message>
    <message>
        <source>The server failed (%1). Nothing was changed; try again later.</source>
        <comment>61583</comment>
        <translation>Der Server hat einen Fehler gemeldet (%1). Es wurde nichts geändert; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server refused the request (%1).</source>
        <comment>61584</comment>
        <translation>Der Server hat die Anfrage abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The server cannot be reached: %1. Nothing was changed; check the address and the network, then try again.</source>
        <comment>61585</comment>
        <translation>Der Server ist nicht erreichbar: %1. Es wurde nichts geändert; prüfen Sie die Adresse und das Netzwerk und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The server did not give the entry %1. Nothing was changed; try again later.</source>
        <comment>61586</comment>
        <translation>Der Server hat den Eintrag %1 nicht geliefert. Es wurde nichts geändert; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>the server&apos;s address must use https (plain http only on this machine)</source>
        <comment>61587</comment>
        <translation>die Adresse des Servers muss https verwenden (einfaches http nur auf diesem Rechner)</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <comment>61588</comment>
        <translation>die Antwort des Servers ist zu groß</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <comment>61589</comment>
        <translation>der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>The server sends the account to another server (%1); enter that address instead.</source>
        <comment>61590</comment>
        <translation>Der Server verweist das Konto an einen anderen Server (%1); geben Sie stattdessen diese Adresse ein.</translation>
    </message>
    <message>
        <source>The server redirects too often.</source>
        <comment>61591</comment>
        <translation>Der Server leitet zu oft weiter.</translation>
    </message>
    <message>
        <source>The server shows no account at this address. Enter the address of the account&apos;s calendar or of the server&apos;s root.</source>
        <comment>61592</comment>
        <translation>Der Server zeigt unter dieser Adresse kein Konto. Geben Sie die Adresse des Kalenders des Kontos oder die Stammadresse des Servers ein.</translation>
    </message>
    <message>
        <source>The account has these collections:</source>
        <comment>61593</comment>
        <translation>Das Konto hat diese Sammlungen:</translation>
    </message>
    <message>
        <source>the server&apos;s answer was cut short</source>
        <comment>61594</comment>
        <translation>die Antwort des Servers wurde abgeschnitten</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <comment>61697</comment>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <comment>61698</comment>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <comment>61699</comment>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <comment>61705</comment>
        <translation>Der Befehl ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>61712</comment>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <comment>61714</comment>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61824</comment>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <comment>61825</comment>
        <translation>%1
Diese Datei wurde nicht gefunden.
Bitte prüfen Sie, ob Pfad und Dateiname richtig angegeben sind.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <comment>61826</comment>
        <translation>Das Ziellaufwerk ist voll.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <comment>61827</comment>
        <translation>%1 kann nicht gelesen werden, die Datei ist von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <comment>61828</comment>
        <translation>%1 kann nicht geschrieben werden, die Datei ist schreibgeschützt oder von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reading %1.</source>
        <comment>61829</comment>
        <translation>Beim Lesen von %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while writing %1.</source>
        <comment>61830</comment>
        <translation>Beim Schreiben von %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>62000</comment>
        <translation>KW %1</translation>
    </message>
    <message>
        <source>This planner&apos;s version: both sides changed it.</source>
        <comment>62200</comment>
        <translation>Version dieses Planers: auf beiden Seiten geändert.</translation>
    </message>
    <message>
        <source>--sync needs the collection&apos;s URL and a planner file; see --help</source>
        <comment>62201</comment>
        <translation>--sync braucht die URL der Sammlung und eine Planerdatei; siehe --help</translation>
    </message>
    <message>
        <source>--sync needs an https URL (plain http only to this machine): %1</source>
        <comment>62202</comment>
        <translation>--sync braucht eine https-URL (einfaches http nur zu diesem Rechner): %1</translation>
    </message>
    <message>
        <source>There is no calendar or address book at %1.</source>
        <comment>62203</comment>
        <translation>Unter %1 gibt es keinen Kalender und kein Adressbuch.</translation>
    </message>
    <message>
        <source>the answer declares a document type</source>
        <comment>62204</comment>
        <translation>die Antwort deklariert einen Dokumenttyp</translation>
    </message>
    <message>
        <source>a value is too long</source>
        <comment>62205</comment>
        <translation>ein Wert ist zu lang</translation>
    </message>
    <message>
        <source>the answer was cut short</source>
        <comment>62206</comment>
        <translation>die Antwort wurde abgeschnitten</translation>
    </message>
    <message>
        <source>the answer is not well-formed XML: %1</source>
        <comment>62207</comment>
        <translation>die Antwort ist kein wohlgeformtes XML: %1</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <comment>62208</comment>
        <translation>die Antwort ist kein WebDAV-Multistatus</translation>
    </message>
    <message>
        <source>the answer nests too deep</source>
        <comment>62209</comment>
        <translation>die Antwort ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>the answer lists too many resources</source>
        <comment>62210</comment>
        <translation>die Antwort listet zu viele Ressourcen auf</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <comment>62211</comment>
        <translation>die Antwort ist zu groß</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring (Secret Service) did not answer (%1), so the password was not kept. Start the keyring, for example GNOME Keyring, and try again; the planner never keeps passwords anywhere else.</source>
        <comment>62300</comment>
        <translation>Der Schlüsselbund des Desktops (Secret Service) hat nicht geantwortet (%1), daher wurde das Passwort nicht gespeichert. Starten Sie den Schlüsselbund, zum Beispiel GNOME Keyring, und versuchen Sie es erneut; der Planer speichert Passwörter nirgendwo sonst.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring refused the password. Unlock the keyring and try again.</source>
        <comment>62301</comment>
        <translation>Der Schlüsselbund des Desktops hat das Passwort abgelehnt. Entsperren Sie den Schlüsselbund und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server answers: %1 calendars and %2 address books.</source>
        <comment>62302</comment>
        <translation>Der Server meldet: %1 Kalender und %2 Adressbücher.</translation>
    </message>
    <message>
        <source>Save the planner before syncing it: a sync keeps what it knows beside the planner file.</source>
        <comment>62303</comment>
        <translation>Speichern Sie den Planer, bevor Sie ihn abgleichen: Ein Abgleich bewahrt seine Angaben neben der Planerdatei auf.</translation>
    </message>
    <message>
        <source>No account has a calendar or address book chosen. Choose one in File &gt; Accounts.</source>
        <comment>62304</comment>
        <translation>Für kein Konto ist ein Kalender oder Adressbuch gewählt. Wählen Sie eines unter Datei &gt; Konten.</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <comment>62305</comment>
        <translation>Abgleich läuft…</translation>
    </message>
    <message>
        <source>Synced at %1</source>
        <comment>62306</comment>
        <translation>Abgeglichen um %1</translation>
    </message>
    <message>
        <source>Sync with %1 failed: %2</source>
        <comment>62307</comment>
        <translation>Abgleich mit %1 fehlgeschlagen: %2</translation>
    </message>
</context>
</TS>
