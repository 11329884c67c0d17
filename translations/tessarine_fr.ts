<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Tessarine</source>
        <translation>À propos de Tessarine</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;br&gt;A personal planner.&lt;br&gt;Copyright © Zemrik International</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;br&gt;Un organiseur personnel.&lt;br&gt;Copyright © Zemrik International</translation>
    </message>
</context>
<context>
    <name>CAccountsDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Sync when the planner is &amp;opened</source>
        <translation>Synchroniser à l’&amp;ouverture de l’organiseur</translation>
    </message>
    <message>
        <source>Sync when the planner is sa&amp;ved</source>
        <translation>Synchroniser à l’&amp;enregistrement de l’organiseur</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Server &amp;URL:</source>
        <translation>&amp;URL du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <translation>&amp;Nom d’utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Calendar for the diary and tasks:</source>
        <translation>&amp;Calendrier pour l’agenda et les tâches&#xa0;:</translation>
    </message>
    <message>
        <source>Address &amp;book for the addresses:</source>
        <translation>Carnet d’a&amp;dresses pour les adresses&#xa0;:</translation>
    </message>
    <message>
        <source>Sync &amp;every (minutes):</source>
        <translation>&amp;Intervalle de synchronisation (minutes)&#xa0;:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Enter an https address. Plain http is refused except to this machine: the password would cross the network readable by anyone.</source>
        <translation>Saisissez une adresse https. Le http simple est refusé, sauf vers cette machine&#xa0;: le mot de passe traverserait le réseau lisible par tous.</translation>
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
        <translation>Majuscu&amp;les automatiques à la saisie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
</context>
<context>
    <name>CCalendarRangePanel</name>
    <message>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>an(s)</translation>
    </message>
</context>
<context>
    <name>CDateRangePanel</name>
    <message>
        <source>This &amp;year</source>
        <translation>C&amp;ette année</translation>
    </message>
    <message>
        <source>f&amp;or</source>
        <translation>pe&amp;ndant</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <source>Print Diary &amp;Theme events</source>
        <translation>Imprimer les événements de &amp;thème d’agenda</translation>
    </message>
    <message>
        <source>Selecte&amp;d day</source>
        <translation>&amp;Jour sélectionné</translation>
    </message>
</context>
<context>
    <name>CDiaryRangePanel</name>
    <message>
        <source>day(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semaine(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
</context>
<context>
    <name>CEventDetailsPage</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>Dé&amp;but&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;at</source>
        <translation>&amp;heure</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fin&#xa0;:</translation>
    </message>
    <message>
        <source>a&amp;t</source>
        <translation>h&amp;eure</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CEventReminderPage</name>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>&amp;No reminder</source>
        <translation>&amp;Aucun rappel</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>&amp;Me rappeler</translation>
    </message>
    <message>
        <source>in advance</source>
        <translation>à l’avance</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>heure(s)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semaine(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Son&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Détails&#xa0;:</translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation>Rappel&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CEventRepeatPage</name>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>&amp;No repeat</source>
        <translation>&amp;Aucune répétition</translation>
    </message>
    <message>
        <source>&amp;Repeat every</source>
        <translation>&amp;Répéter à intervalle de</translation>
    </message>
    <message>
        <source>Repeat &amp;until:</source>
        <translation>Répéter jus&amp;qu’au&#xa0;:</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semaine(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>an(s)</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Détails&#xa0;:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation>Dates&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CFindDialog</name>
    <message>
        <source>Include diary &amp;theme and holiday entries</source>
        <translation>Inclure les entrées de &amp;thème d’agenda et les jours fériés</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Atteindre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Re&amp;chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Date or name</source>
        <translation>Date ou nom</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>CFortuneCookieDialog</name>
    <message>
        <source>Fortune Cookies</source>
        <translation>Biscuits chinois</translation>
    </message>
    <message>
        <source>&amp;Show Fortune Cookie on startup</source>
        <translation>&amp;Afficher au démarrage</translation>
    </message>
    <message>
        <source>&amp;Next Cookie</source>
        <translation>Biscuit &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Welcome to Zemrik Tessarine</source>
        <translation>Bienvenue dans Zemrik Tessarine</translation>
    </message>
</context>
<context>
    <name>CGoToDateDialog</name>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Atteindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation>Aller à la date</translation>
    </message>
</context>
<context>
    <name>CGoToSupplementDialog</name>
    <message>
        <source>Go To</source>
        <translation>Atteindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Go to Supplement</source>
        <translation>Aller à l’annexe</translation>
    </message>
    <message>
        <source>&amp;Supplements in use:</source>
        <translation>&amp;Annexes utilisées&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Every section</source>
        <translation>Toutes les sections</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go to the next and the previous section. Shift+F10 or the Menu key opens the menu of the selected line. Insert adds an entry to the section shown.</source>
        <translation>Tab et Maj+Tab passent à la section suivante et à la précédente. Maj+F10 ou la touche Menu ouvre le menu de la ligne sélectionnée. Inser ajoute une entrée à la section affichée.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Up and Down step through the lines of the selected day and on to the days before and after it; Left and Right go to the facing day. Enter opens the selected line, Delete removes it, Alt+Enter shows its properties.</source>
        <translation>Haut et Bas parcourent les lignes du jour sélectionné, puis passent aux jours d’avant et d’après&#x202f;; Gauche et Droite passent au jour de la page d’en face. Entrée ouvre la ligne sélectionnée, Suppr la supprime, Alt+Entrée affiche ses propriétés.</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Up and Down select the task before or after; Space ticks or unticks the selected task.</source>
        <translation>Haut et Bas sélectionnent la tâche précédente ou suivante&#x202f;; Espace coche ou décoche la tâche sélectionnée.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Up and Down select the address before or after, turning the pages; a letter goes to its page of the index; Enter opens the selected address.</source>
        <translation>Haut et Bas sélectionnent l’adresse précédente ou suivante en tournant les pages&#x202f;; une lettre mène à sa page de l’index&#x202f;; Entrée ouvre l’adresse sélectionnée.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>The arrow keys move the framed day by a day or a week; Page Up and Page Down turn the pages; Enter opens the framed day in the Diary.</source>
        <translation>Les touches fléchées déplacent le jour encadré d’un jour ou d’une semaine&#x202f;; Page préc. et Page suiv. tournent les pages&#x202f;; Entrée ouvre le jour encadré dans l’agenda.</translation>
    </message>
    <message>
        <source>Supplements</source>
        <translation>Annexes</translation>
    </message>
    <message>
        <source>Page Up and Page Down turn the pages, Home and End go to the first and last pages, as in every section.</source>
        <translation>Page préc. et Page suiv. tournent les pages, Début et Fin mènent à la première et à la dernière page, comme dans toutes les sections.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>These keys work anywhere in the planner&apos;s window.</source>
        <translation>Ces touches fonctionnent partout dans la fenêtre de l’organiseur.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Keys in each section</source>
        <translation>Touches de chaque section</translation>
    </message>
    <message>
        <source>Tessarine Help</source>
        <translation>Aide de Tessarine</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Rechercher dans l’aide</translation>
    </message>
    <message>
        <source>Search: %1</source>
        <translation>Recherche&#xa0;: %1</translation>
    </message>
    <message>
        <source>No page holds all these words.</source>
        <translation>Aucune page ne contient tous ces mots.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Insert Diary Theme</source>
        <translation>Insérer un thème d’agenda</translation>
    </message>
    <message>
        <source>&amp;Selected Diary Theme:</source>
        <translation>&amp;Thème d’agenda choisi&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Jours fériés&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CInsertSupplementsDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>Retirer &amp;tout</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Insert Supplements</source>
        <translation>Insérer des annexes</translation>
    </message>
    <message>
        <source>Available &amp;Supplements:</source>
        <translation>Annexes &amp;disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Supplements in &amp;use:</source>
        <translation>Annexes &amp;utilisées&#xa0;:</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CLargeAddressPage</name>
    <message>
        <source>Mar&amp;ked</source>
        <translation>&amp;Marquée</translation>
    </message>
    <message>
        <source>Mr</source>
        <translation>M.</translation>
    </message>
    <message>
        <source>Mrs</source>
        <translation>Mme</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Mlle</translation>
    </message>
    <message>
        <source>Ms</source>
        <translation>Madame</translation>
    </message>
    <message>
        <source>Mr &amp; Mrs</source>
        <translation>M. et Mme</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Civilité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Compan&amp;y:</source>
        <translation>&amp;Société&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Fonction&#xa0;:</translation>
    </message>
    <message>
        <source>Show &amp;as:</source>
        <translation>&amp;Afficher sous&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>Adr&amp;esse&#xa0;:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CPrintLayoutDialog</name>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Style&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Wide page format</source>
        <translation>Page à l’&amp;italienne</translation>
    </message>
    <message>
        <source>Separate &amp;list pages</source>
        <translation>&amp;Une page par lettre</translation>
    </message>
    <message>
        <source>Page &amp;numbers and date</source>
        <translation>&amp;Numéros de page et date</translation>
    </message>
    <message>
        <source>&amp;Continue full days on a further page</source>
        <translation>&amp;Continuer les jours pleins sur une autre page</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print Layout - </source>
        <translation>Mise en page - </translation>
    </message>
    <message>
        <source>&amp;Page format:</source>
        <translation>&amp;Format de page&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Font size:</source>
        <translation>&amp;Taille du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewFrame</name>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Première page</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>CPrintRangePanel</name>
    <message>
        <source>&amp;All addresses</source>
        <translation>&amp;Toutes les adresses</translation>
    </message>
    <message>
        <source>&amp;Marked addresses</source>
        <translation>Adresses mar&amp;quées</translation>
    </message>
    <message>
        <source>&amp;Unmarked addresses</source>
        <translation>Adresses &amp;non marquées</translation>
    </message>
    <message>
        <source>Selecte&amp;d address</source>
        <translation>Adresse &amp;sélectionnée</translation>
    </message>
    <message>
        <source>&amp;All tasks</source>
        <translation>&amp;Toutes les tâches</translation>
    </message>
    <message>
        <source>&amp;Uncompleted tasks</source>
        <translation>Tâches &amp;non terminées</translation>
    </message>
    <message>
        <source>&amp;Completed tasks</source>
        <translation>Tâches t&amp;erminées</translation>
    </message>
    <message>
        <source>&amp;Overdue tasks</source>
        <translation>Tâches en retar&amp;d</translation>
    </message>
</context>
<context>
    <name>CPrintSectionDialog</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>&amp;Layout...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message>
        <source>P&amp;rinter...</source>
        <translation>Imp&amp;rimante...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Section:</source>
        <translation>Se&amp;ction&#xa0;:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Étendue d’impression</translation>
    </message>
</context>
<context>
    <name>CReminderAlarmDialog</name>
    <message>
        <source>Snooze &amp;delay:</source>
        <translation>&amp;Délai&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Reporter</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>heure(s)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semaine(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
</context>
<context>
    <name>CRevertToBackupDialog</name>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Revenir à une sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Versions saved earlier:</source>
        <translation>&amp;Versions enregistrées auparavant&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CSmallAddressPage</name>
    <message>
        <source>&amp;Address:</source>
        <translation>Adr&amp;esse&#xa0;:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CSubscriptionsDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Calendar Subscriptions</source>
        <translation>Abonnements aux calendriers</translation>
    </message>
    <message>
        <source>&amp;Calendars shown in the Diary, read only:</source>
        <translation>&amp;Calendriers affichés dans l’agenda, en lecture seule&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Fetch them again every</source>
        <translation>&amp;Les récupérer de nouveau toutes les</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Only https addresses can be subscribed to (plain http only on this computer).</source>
        <translation>Seules les adresses https peuvent faire l’objet d’un abonnement (http simple seulement sur cet ordinateur).</translation>
    </message>
</context>
<context>
    <name>CSupplementsRangePanel</name>
    <message>
        <source>&amp;All Supplements</source>
        <translation>&amp;Toutes les annexes</translation>
    </message>
    <message>
        <source>S&amp;upplement:</source>
        <translation>A&amp;nnexe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CTask</name>
    <message>
        <source>day overdue</source>
        <translation>jour de retard</translation>
    </message>
    <message>
        <source>days overdue</source>
        <translation>jours de retard</translation>
    </message>
</context>
<context>
    <name>CTaskDetailsPage</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Co&amp;mpleted</source>
        <translation>&amp;Terminée</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très basse</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>Due &amp;on:</source>
        <translation>É&amp;chéance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Priority:</source>
        <translation>&amp;Priorité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CTessarinePrinterDialog</name>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>The file below</source>
        <translation>Le fichier ci-dessous</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>paint the main window off screen into a PNG picture and exit</source>
        <translation>dessine la fenêtre principale hors écran dans une image PNG, puis quitte</translation>
    </message>
    <message>
        <source>the window size for --render (default 1024x768)</source>
        <translation>la taille de la fenêtre pour --render (1024x768 par défaut)</translation>
    </message>
    <message>
        <source>the section --render shows or --print-pdf prints (Calendar, Diary, Tasks,
Addresses, Supplements)</source>
        <translation>la section que --render affiche ou que --print-pdf imprime (Calendrier, Agenda,
Tâches, Adresses, Annexes)</translation>
    </message>
    <message>
        <source>the diary date --render shows: YYYY-MM-DD or a date as the planner reads it</source>
        <translation>la date de l’agenda que --render affiche&#xa0;: YYYY-MM-DD ou une date que l’organiseur sait lire</translation>
    </message>
    <message>
        <source>print a section (the Diary unless named) into a PDF file on A4 paper with the
print settings stored for it, and exit</source>
        <translation>imprime une section (l’agenda si aucune n’est nommée) dans un fichier PDF
sur papier A4, avec ses réglages d’impression enregistrés, puis quitte</translation>
    </message>
    <message>
        <source>print the diary events of the coming days, with the national holidays and diary
themes the planner shows, and the tasks due or overdue, then exit</source>
        <translation>imprime les événements des jours à venir, avec les jours fériés et les
thèmes d’agenda de l’organiseur, et les tâches à échéance ou en retard, puis quitte</translation>
    </message>
    <message>
        <source>the agenda&apos;s first day: YYYY-MM-DD or a date as the planner reads it
(&quot;today&quot;, &quot;fri&quot;, &quot;15/3/27&quot;); today when not given</source>
        <translation>le premier jour du programme&#xa0;: YYYY-MM-DD ou une date que l’organiseur sait lire
(«&#xa0;aujourd&apos;hui&#xa0;», «&#xa0;ven&#xa0;», «&#xa0;15/3/27&#xa0;»)&#x202f;; aujourd’hui s’il n’est pas donné</translation>
    </message>
    <message>
        <source>the number of days the agenda covers (default 7)</source>
        <translation>le nombre de jours couverts par le programme (7 par défaut)</translation>
    </message>
    <message>
        <source>leave the national holidays and diary themes out of the agenda</source>
        <translation>laisse les jours fériés et les thèmes d’agenda hors du programme</translation>
    </message>
    <message>
        <source>add the events and to-dos of an iCalendar file, the cards of a vCard file
or the addresses of a CSV file to the planner file (the most recent one
when not given; made when it does not exist), save it and print what was
carried, then exit</source>
        <translation>ajoute les événements et les tâches d’un fichier iCalendar, les fiches d’un
fichier vCard ou les adresses d’un fichier CSV au fichier d’organiseur (le plus
récent s’il n’est pas donné&#x202f;; créé s’il n’existe pas), l’enregistre et affiche
ce qui a été repris, puis quitte</translation>
    </message>
    <message>
        <source>write the diary events and tasks (FILE.ics) or the addresses (FILE.vcf,
FILE.csv) of the planner file (the most recent one when not given) as
File &gt; Export does, then exit; the planner file is only read</source>
        <translation>écrit les événements et les tâches (FICHIER.ics) ou les adresses (FICHIER.vcf,
FICHIER.csv) du fichier d’organiseur (le plus récent s’il n’est pas donné) comme
Fichier &gt; Exporter, puis quitte&#x202f;; le fichier d’organiseur est seulement lu</translation>
    </message>
    <message>
        <source>the user name --sync signs in with</source>
        <translation>le nom d’utilisateur avec lequel --sync se connecte</translation>
    </message>
    <message>
        <source>read the password for --sync from the first line of standard input</source>
        <translation>lit le mot de passe de --sync sur la première ligne de l’entrée standard</translation>
    </message>
    <message>
        <source>print when the next reminder of the planner file (the most recent one when not
given) rings (YYYY-MM-DD HH:MM) and its event, then exit; nothing when no reminder
is set</source>
        <translation>affiche quand sonne le prochain rappel du fichier d’organiseur (le plus récent
s’il n’est pas donné) (YYYY-MM-DD HH:MM) et son événement, puis quitte&#x202f;; rien si
aucun rappel n’est défini</translation>
    </message>
    <message>
        <source>start with the window closed, the reminders ringing as desktop notifications
(as the autostart entry does at log-in)</source>
        <translation>démarre avec la fenêtre fermée, les rappels sonnant en notifications du bureau
(comme le fait l’entrée de démarrage automatique à l’ouverture de session)</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>affiche ce texte, puis quitte</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; see --help</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#x202f;; voir --help</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Utilisation&#xa0;: </translation>
    </message>
    <message>
        <source>Zemrik Tessarine, a personal planner.

</source>
        <translation>Zemrik Tessarine, un organiseur personnel.

</translation>
    </message>
    <message>
        <source>the planner file (.zmt) to open</source>
        <translation>le fichier d’organiseur (.zmt) à ouvrir</translation>
    </message>
    <message>
        <source>--import takes the file to import and a planner file; see --help</source>
        <translation>--import prend le fichier à importer et un fichier d’organiseur&#x202f;; voir --help</translation>
    </message>
    <message>
        <source>--export takes the file to write and a planner file; see --help</source>
        <translation>--export prend le fichier à écrire et un fichier d’organiseur&#x202f;; voir --help</translation>
    </message>
    <message>
        <source>--print-pdf needs a file name</source>
        <translation>--print-pdf demande un nom de fichier</translation>
    </message>
    <message>
        <source>no section is called %1</source>
        <translation>aucune section ne s’appelle %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d’écrire %1</translation>
    </message>
    <message>
        <source>--size wants WIDTHxHEIGHT between 100 and 8192</source>
        <translation>--size attend LARGEURxHAUTEUR entre 100 et 8192</translation>
    </message>
    <message>
        <source>--render needs a file name</source>
        <translation>--render demande un nom de fichier</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 n’est pas une date</translation>
    </message>
    <message>
        <source>cannot read the date &quot;%1&quot;</source>
        <translation>impossible de lire la date «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the number of days must be between 1 and %1</source>
        <translation>le nombre de jours doit être compris entre 1 et %1</translation>
    </message>
    <message>
        <source>--next needs a planner file; none has been used yet</source>
        <translation>--next demande un fichier d’organiseur&#x202f;; aucun n’a encore été utilisé</translation>
    </message>
    <message>
        <source>--import needs the file to import and the planner file to import into</source>
        <translation>--import demande le fichier à importer et le fichier d’organiseur dans lequel importer</translation>
    </message>
    <message>
        <source>--export needs the file to write and the planner file to export from</source>
        <translation>--export demande le fichier à écrire et le fichier d’organiseur à partir duquel exporter</translation>
    </message>
    <message>
        <source>--export would write over the planner file it reads</source>
        <translation>--export écraserait le fichier d’organiseur qu’il lit</translation>
    </message>
    <message>
        <source>--export writes an iCalendar (.ics), vCard (.vcf) or address text (.csv) file</source>
        <translation>--export écrit un fichier iCalendar (.ics), vCard (.vcf) ou texte d’adresses (.csv)</translation>
    </message>
    <message>
        <source>sync the diary events and tasks (or the addresses) of the planner file (the
most recent one when not given) both ways with the CalDAV calendar (or the
CardDAV address book) at URL (https, or http on this machine only), print
what was sent and received, then exit; --sync PLANNER.zmt syncs it with
every collection of the accounts set up in File &gt; Accounts</source>
        <translation>synchronise dans les deux sens les événements et les tâches (ou les adresses) du
fichier d’organiseur (le plus récent s’il n’est pas donné) avec le calendrier CalDAV
(ou le carnet d’adresses CardDAV) à l’URL (https, ou http sur cette machine
seulement), affiche ce qui a été envoyé et reçu, puis quitte&#x202f;; --sync PLANNER.zmt le
synchronise avec toutes les collections des comptes définis dans Fichier &gt; Comptes</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leaves the active object
Cancel</source>
        <translation>Quitte l’objet actif
Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Imports information into the current file
Import</source>
        <translation>Importe des informations dans le fichier actuel
Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Exports information from the current file
Export</source>
        <translation>Exporte des informations du fichier actuel
Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Deletes the selected item
Delete</source>
        <translation>Supprime l’élément sélectionné
Supprimer</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>&amp;Propriétés...</translation>
    </message>
    <message>
        <source>Shows the properties of the selected item
Properties</source>
        <translation>Affiche les propriétés de l’élément sélectionné
Propriétés</translation>
    </message>
    <message>
        <source>Insert Diary Event</source>
        <translation>Insérer un événement</translation>
    </message>
    <message>
        <source>&amp;Diary Event...</source>
        <translation>É&amp;vénement...</translation>
    </message>
    <message>
        <source>Inserts a new diary event
Insert Diary Event</source>
        <translation>Insère un nouvel événement dans l’agenda
Insérer un événement</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Insérer une tâche</translation>
    </message>
    <message>
        <source>&amp;Task...</source>
        <translation>&amp;Tâche...</translation>
    </message>
    <message>
        <source>Inserts a new task
Insert Task</source>
        <translation>Insère une nouvelle tâche
Insérer une tâche</translation>
    </message>
    <message>
        <source>Insert Address</source>
        <translation>Insérer une adresse</translation>
    </message>
    <message>
        <source>&amp;Address...</source>
        <translation>&amp;Adresse...</translation>
    </message>
    <message>
        <source>Inserts a new address
Insert Address</source>
        <translation>Insère une nouvelle adresse
Insérer une adresse</translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation>Aller à la date</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>&amp;Aller à la date...</translation>
    </message>
    <message>
        <source>Turns the diary to a chosen date
Go to Date</source>
        <translation>Ouvre l’agenda à la date choisie
Aller à la date</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>Aujour&amp;d’hui</translation>
    </message>
    <message>
        <source>Turns the diary to today
Today</source>
        <translation>Ouvre l’agenda à aujourd’hui
Aujourd’hui</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Calendrier</translation>
    </message>
    <message>
        <source>Shows or hides the month calendar
Calendar</source>
        <translation>Affiche ou masque le calendrier mensuel
Calendrier</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Index de l’aide</translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation>&amp;Index de l’aide</translation>
    </message>
    <message>
        <source>Opens the help
Help</source>
        <translation>Ouvre l’aide
Aide</translation>
    </message>
    <message>
        <source>Go to Supplement</source>
        <translation>Aller à l’annexe</translation>
    </message>
    <message>
        <source>Go to &amp;Supplement...</source>
        <translation>Aller à l’a&amp;nnexe...</translation>
    </message>
    <message>
        <source>Turns to a chosen supplement
Go to Supplement</source>
        <translation>Ouvre l’annexe choisie
Aller à l’annexe</translation>
    </message>
    <message>
        <source>Day per Page</source>
        <translation>Jour par page</translation>
    </message>
    <message>
        <source>&amp;Day per Page</source>
        <translation>&amp;Jour par page</translation>
    </message>
    <message>
        <source>Shows one day on each page
Day per Page</source>
        <translation>Affiche un jour sur chaque page
Jour par page</translation>
    </message>
    <message>
        <source>Working Week to View</source>
        <translation>Semaine de travail sur deux pages</translation>
    </message>
    <message>
        <source>&amp;Working Week to View</source>
        <translation>Semaine de tra&amp;vail sur deux pages</translation>
    </message>
    <message>
        <source>Shows the working week across both pages
Working Week</source>
        <translation>Affiche la semaine de travail sur les deux pages
Semaine de travail</translation>
    </message>
    <message>
        <source>Week to View</source>
        <translation>Semaine sur deux pages</translation>
    </message>
    <message>
        <source>Wee&amp;k to View</source>
        <translation>&amp;Semaine sur deux pages</translation>
    </message>
    <message>
        <source>Shows a week across both pages
Week to View</source>
        <translation>Affiche une semaine sur les deux pages
Semaine sur deux pages</translation>
    </message>
    <message>
        <source>Week per Page</source>
        <translation>Semaine par page</translation>
    </message>
    <message>
        <source>Week &amp;per Page</source>
        <translation>Semaine &amp;par page</translation>
    </message>
    <message>
        <source>Shows a week on each page
Week per Page</source>
        <translation>Affiche une semaine sur chaque page
Semaine par page</translation>
    </message>
    <message>
        <source>Ribbon Bar</source>
        <translation>Barre de ruban</translation>
    </message>
    <message>
        <source>&amp;Ribbon Bar</source>
        <translation>Barre de &amp;ruban</translation>
    </message>
    <message>
        <source>Shows or hides the ribbon bar
Ribbon Bar</source>
        <translation>Affiche ou masque la barre de ruban
Barre de ruban</translation>
    </message>
    <message>
        <source>Full Address</source>
        <translation>Adresses complètes</translation>
    </message>
    <message>
        <source>Full &amp;Address</source>
        <translation>Adresses co&amp;mplètes</translation>
    </message>
    <message>
        <source>Shows every address in full
Full Address</source>
        <translation>Affiche chaque adresse en entier
Adresses complètes</translation>
    </message>
    <message>
        <source>Compact Address</source>
        <translation>Adresses abrégées</translation>
    </message>
    <message>
        <source>&amp;Compact Address</source>
        <translation>Adresses a&amp;brégées</translation>
    </message>
    <message>
        <source>Shows addresses compactly
Compact Address</source>
        <translation>Affiche les adresses sous forme abrégée
Adresses abrégées</translation>
    </message>
    <message>
        <source>Telephone List</source>
        <translation>Liste téléphonique</translation>
    </message>
    <message>
        <source>&amp;Telephone List</source>
        <translation>Liste télé&amp;phonique</translation>
    </message>
    <message>
        <source>Shows names and telephone numbers
Telephone List</source>
        <translation>Affiche les noms et les numéros de téléphone
Liste téléphonique</translation>
    </message>
    <message>
        <source>Next Supplement</source>
        <translation>Annexe suivante</translation>
    </message>
    <message>
        <source>Ne&amp;xt Supplement</source>
        <translation>Annexe sui&amp;vante</translation>
    </message>
    <message>
        <source>Turns to the start of the next Supplement
Next Supplement</source>
        <translation>Passe au début de l’annexe suivante
Annexe suivante</translation>
    </message>
    <message>
        <source>Previous Supplement</source>
        <translation>Annexe précédente</translation>
    </message>
    <message>
        <source>Pre&amp;vious Supplement</source>
        <translation>Annexe pré&amp;cédente</translation>
    </message>
    <message>
        <source>Turns to the start of the previous Supplement
Previous Supplement</source>
        <translation>Passe au début de l’annexe précédente
Annexe précédente</translation>
    </message>
    <message>
        <source>Insert Diary Theme</source>
        <translation>Insérer un thème d’agenda</translation>
    </message>
    <message>
        <source>Di&amp;ary Theme...</source>
        <translation>T&amp;hème d’agenda...</translation>
    </message>
    <message>
        <source>Chooses diary themes and national holidays
Diary Theme</source>
        <translation>Choisit les thèmes d’agenda et les jours fériés
Thème d’agenda</translation>
    </message>
    <message>
        <source>Insert Supplements</source>
        <translation>Insérer des annexes</translation>
    </message>
    <message>
        <source>&amp;Supplements...</source>
        <translation>A&amp;nnexes...</translation>
    </message>
    <message>
        <source>Chooses the supplements in the binder
Insert Supplements</source>
        <translation>Choisit les annexes du classeur
Insérer des annexes</translation>
    </message>
    <message>
        <source>Show/Hide Checkboxes</source>
        <translation>Afficher/masquer les cases à cocher</translation>
    </message>
    <message>
        <source>Show/Hide Chec&amp;kboxes</source>
        <translation>Afficher/masquer les cases à coc&amp;her</translation>
    </message>
    <message>
        <source>Shows or hides the address checkboxes
Checkboxes</source>
        <translation>Affiche ou masque les cases à cocher des adresses
Cases à cocher</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d’aide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>Lists the help topics
Help Topics</source>
        <translation>Liste les rubriques d’aide
Rubriques d’aide</translation>
    </message>
    <message>
        <source>Fortune Cookies</source>
        <translation>Biscuits chinois</translation>
    </message>
    <message>
        <source>&amp;Fortune Cookies...</source>
        <translation>&amp;Biscuits chinois...</translation>
    </message>
    <message>
        <source>Shows a fortune cookie
Fortune Cookies</source>
        <translation>Affiche un biscuit chinois
Biscuits chinois</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Afficher les événements</translation>
    </message>
    <message>
        <source>Show &amp;Events</source>
        <translation>Afficher les é&amp;vénements</translation>
    </message>
    <message>
        <source>Marks the days that have diary events
Show Events</source>
        <translation>Marque les jours qui ont des événements
Afficher les événements</translation>
    </message>
    <message>
        <source>Hide Events</source>
        <translation>Masquer les événements</translation>
    </message>
    <message>
        <source>Hide &amp;Events</source>
        <translation>&amp;Masquer les événements</translation>
    </message>
    <message>
        <source>Stops marking the days that have diary events
Hide Events</source>
        <translation>Ne marque plus les jours qui ont des événements
Masquer les événements</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Qu’est-ce que c’est&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;What&apos;s This?</source>
        <translation>&amp;Qu’est-ce que c’est&#x202f;?</translation>
    </message>
    <message>
        <source>Explains the item under the pointer
What&apos;s This?</source>
        <translation>Explique l’élément sous le pointeur
Qu’est-ce que c’est&#x202f;?</translation>
    </message>
    <message>
        <source>Set Reminder</source>
        <translation>Définir un rappel</translation>
    </message>
    <message>
        <source>Set &amp;Reminder...</source>
        <translation>Définir un &amp;rappel...</translation>
    </message>
    <message>
        <source>Sets a reminder for the selected event
Set Reminder</source>
        <translation>Définit un rappel pour l’événement sélectionné
Définir un rappel</translation>
    </message>
    <message>
        <source>Make Repeating</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Make R&amp;epeating...</source>
        <translation>Répé&amp;ter...</translation>
    </message>
    <message>
        <source>Makes the selected event repeat
Make Repeating</source>
        <translation>Fait se répéter l’événement sélectionné
Répéter</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>&amp;This Month</source>
        <translation>&amp;Ce mois-ci</translation>
    </message>
    <message>
        <source>Turns the calendar to this month
This Month</source>
        <translation>Ouvre le calendrier au mois en cours
Ce mois-ci</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>&amp;Mark as Completed</source>
        <translation>Marquer comme &amp;terminée</translation>
    </message>
    <message>
        <source>Marks the task as completed
Mark as Completed</source>
        <translation>Marque la tâche comme terminée
Marquer comme terminée</translation>
    </message>
    <message>
        <source>Mark Address</source>
        <translation>Marquer l’adresse</translation>
    </message>
    <message>
        <source>&amp;Mark Address</source>
        <translation>&amp;Marquer l’adresse</translation>
    </message>
    <message>
        <source>Marks the address for printing
Mark Address</source>
        <translation>Marque l’adresse pour l’impression
Marquer l’adresse</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>Masquer le calendrier</translation>
    </message>
    <message>
        <source>&amp;Hide Calendar</source>
        <translation>&amp;Masquer le calendrier</translation>
    </message>
    <message>
        <source>Hides the month calendar
Hide Calendar</source>
        <translation>Masque le calendrier mensuel
Masquer le calendrier</translation>
    </message>
    <message>
        <source>Show Checkboxes</source>
        <translation>Afficher les cases à cocher</translation>
    </message>
    <message>
        <source>&amp;Show Checkboxes</source>
        <translation>A&amp;fficher les cases à cocher</translation>
    </message>
    <message>
        <source>Shows the address checkboxes
Show Checkboxes</source>
        <translation>Affiche les cases à cocher des adresses
Afficher les cases à cocher</translation>
    </message>
    <message>
        <source>Hide Checkboxes</source>
        <translation>Masquer les cases à cocher</translation>
    </message>
    <message>
        <source>&amp;Hide Checkboxes</source>
        <translation>Ma&amp;squer les cases à cocher</translation>
    </message>
    <message>
        <source>Hides the address checkboxes
Hide Checkboxes</source>
        <translation>Masque les cases à cocher des adresses
Masquer les cases à cocher</translation>
    </message>
    <message>
        <source>Show/Hide Events</source>
        <translation>Afficher/masquer les événements</translation>
    </message>
    <message>
        <source>Show/Hide &amp;Events</source>
        <translation>Afficher/masquer les é&amp;vénements</translation>
    </message>
    <message>
        <source>Marks the days that have diary events
Show/Hide Events</source>
        <translation>Marque les jours qui ont des événements
Afficher/masquer les événements</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Section suivante</translation>
    </message>
    <message>
        <source>Turns to the next section
Next Section</source>
        <translation>Ouvre la section suivante
Section suivante</translation>
    </message>
    <message>
        <source>Previous Section</source>
        <translation>Section précédente</translation>
    </message>
    <message>
        <source>Turns to the previous section
Previous Section</source>
        <translation>Ouvre la section précédente
Section précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Turns to the next page
Next Page</source>
        <translation>Passe à la page suivante
Page suivante</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>Turns to the previous page
Previous Page</source>
        <translation>Revient à la page précédente
Page précédente</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>Pre&amp;mière page</translation>
    </message>
    <message>
        <source>Turns to the first page of the section
First Page</source>
        <translation>Passe à la première page de la section
Première page</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>Dernière pa&amp;ge</translation>
    </message>
    <message>
        <source>Turns to the last page of the section
Last Page</source>
        <translation>Passe à la dernière page de la section
Dernière page</translation>
    </message>
    <message>
        <source>Insert &amp;Diary Event...</source>
        <translation>&amp;Insérer un événement...</translation>
    </message>
    <message>
        <source>Inserts a diary event on the chosen day
Insert Diary Event</source>
        <translation>Insère un événement le jour choisi
Insérer un événement</translation>
    </message>
    <message>
        <source>Hide Completed Tasks</source>
        <translation>Masquer les tâches terminées</translation>
    </message>
    <message>
        <source>&amp;Hide Completed Tasks</source>
        <translation>&amp;Masquer les tâches terminées</translation>
    </message>
    <message>
        <source>Shows only the tasks still to be done
Hide Completed Tasks</source>
        <translation>N’affiche que les tâches restant à faire
Masquer les tâches terminées</translation>
    </message>
    <message>
        <source>Sort by Priority</source>
        <translation>Trier par priorité</translation>
    </message>
    <message>
        <source>Sort by &amp;Priority</source>
        <translation>Trier par &amp;priorité</translation>
    </message>
    <message>
        <source>Lists the tasks by priority before their due dates
Sort by Priority</source>
        <translation>Classe les tâches par priorité avant leur échéance
Trier par priorité</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Shows the binder larger
Zoom In</source>
        <translation>Affiche le classeur en plus grand
Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom arrièr&amp;e</translation>
    </message>
    <message>
        <source>Shows the binder smaller
Zoom Out</source>
        <translation>Affiche le classeur en plus petit
Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Ta&amp;ille réelle</translation>
    </message>
    <message>
        <source>Shows the binder at its own size
Actual Size</source>
        <translation>Affiche le classeur à sa taille réelle
Taille réelle</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Contraste é&amp;levé</translation>
    </message>
    <message>
        <source>Shows the binder in the desktop&apos;s text and background colours
High Contrast</source>
        <translation>Affiche le classeur avec les couleurs de texte et de fond du bureau
Contraste élevé</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Revenir à une sauvegarde</translation>
    </message>
    <message>
        <source>Revert to &amp;Backup...</source>
        <translation>Revenir à une sauve&amp;garde...</translation>
    </message>
    <message>
        <source>Returns the planner to a version kept when it was saved
Revert to Backup</source>
        <translation>Ramène l’organiseur à une version gardée lors d’un enregistrement
Revenir à une sauvegarde</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Creates a new planner
New</source>
        <translation>Crée un nouvel organiseur
Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Opens a planner file
Open</source>
        <translation>Ouvre un fichier d’organiseur
Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Closes the planner
Close</source>
        <translation>Ferme l’organiseur
Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Saves the planner
Save</source>
        <translation>Enregistre l’organiseur
Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Saves the planner under a new name
Save As</source>
        <translation>Enregistre l’organiseur sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurer l’impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configu&amp;rer l’impression...</translation>
    </message>
    <message>
        <source>Chooses the printer and its options
Print Setup</source>
        <translation>Choisit l’imprimante et ses options
Configurer l’impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Prints a section of the planner
Print</source>
        <translation>Imprime une section de l’organiseur
Imprimer</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Shows the printed pages
Print Preview</source>
        <translation>Affiche les pages imprimées
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Recent File 1</source>
        <translation>Fichier récent 1</translation>
    </message>
    <message>
        <source>Opens this planner
Recent File</source>
        <translation>Ouvre cet organiseur
Fichier récent</translation>
    </message>
    <message>
        <source>Recent File 2</source>
        <translation>Fichier récent 2</translation>
    </message>
    <message>
        <source>Recent File 3</source>
        <translation>Fichier récent 3</translation>
    </message>
    <message>
        <source>Recent File 4</source>
        <translation>Fichier récent 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the selected item to the Clipboard
Copy</source>
        <translation>Copie l’élément sélectionné dans le Presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Moves the selected item to the Clipboard
Cut</source>
        <translation>Déplace l’élément sélectionné dans le Presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Finds diary events, tasks and addresses by a word in them
Find</source>
        <translation>Recherche des événements, des tâches et des adresses par un mot qu’ils contiennent
Rechercher</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Inserts the Clipboard&apos;s contents
Paste</source>
        <translation>Insère le contenu du Presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le suiva&amp;nt</translation>
    </message>
    <message>
        <source>Turns to the next record the last search found
Find Next</source>
        <translation>Passe à l’entrée suivante trouvée par la dernière recherche
Rechercher le suivant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undoes the last change
Undo</source>
        <translation>Annule la dernière modification
Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Does again the change last undone
Redo</source>
        <translation>Refait la dernière modification annulée
Rétablir</translation>
    </message>
    <message>
        <source>About Tessarine</source>
        <translation>À propos de Tessarine</translation>
    </message>
    <message>
        <source>&amp;About Tessarine...</source>
        <translation>À &amp;propos de Tessarine...</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version
About</source>
        <translation>Affiche le nom et la version du programme
À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quits the program
Exit</source>
        <translation>Quitte le programme
Quitter</translation>
    </message>
    <message>
        <source>Explains the next item you click
What&apos;s This?</source>
        <translation>Explique l’élément sur lequel vous cliquerez
Qu’est-ce que c’est&#x202f;?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Nouvel objet</translation>
    </message>
    <message>
        <source>Insert &amp;New Object...</source>
        <translation>Insérer un &amp;nouvel objet...</translation>
    </message>
    <message>
        <source>Inserts an embedded object
New Object</source>
        <translation>Insère un objet incorporé
Nouvel objet</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d’&amp;outils</translation>
    </message>
    <message>
        <source>Shows or hides the toolbar
Toolbar</source>
        <translation>Affiche ou masque la barre d’outils
Barre d’outils</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d’é&amp;tat</translation>
    </message>
    <message>
        <source>Shows or hides the status bar
Status Bar</source>
        <translation>Affiche ou masque la barre d’état
Barre d’état</translation>
    </message>
    <message>
        <source>Clear Reminder</source>
        <translation>Effacer le rappel</translation>
    </message>
    <message>
        <source>Clear &amp;Reminder</source>
        <translation>&amp;Effacer le rappel</translation>
    </message>
    <message>
        <source>Clears the reminder of the selected event
Clear Reminder</source>
        <translation>Efface le rappel de l’événement sélectionné
Effacer le rappel</translation>
    </message>
    <message>
        <source>Clear Repeating</source>
        <translation>Arrêter la répétition</translation>
    </message>
    <message>
        <source>Clear R&amp;epeating</source>
        <translation>Arrêter la répét&amp;ition</translation>
    </message>
    <message>
        <source>Stops the selected event repeating
Clear Repeating</source>
        <translation>Arrête la répétition de l’événement sélectionné
Arrêter la répétition</translation>
    </message>
    <message>
        <source>Mark as Uncompleted</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Mark as &amp;Uncompleted</source>
        <translation>Marquer comme &amp;non terminée</translation>
    </message>
    <message>
        <source>Marks the task as not completed
Mark as Uncompleted</source>
        <translation>Marque la tâche comme non terminée
Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Unmark Address</source>
        <translation>Retirer la marque</translation>
    </message>
    <message>
        <source>&amp;Unmark Address</source>
        <translation>Ne plus ma&amp;rquer l’adresse</translation>
    </message>
    <message>
        <source>Removes the address&apos;s print mark
Unmark Address</source>
        <translation>Retire la marque d’impression de l’adresse
Retirer la marque</translation>
    </message>
    <message>
        <source>Calendar Subscriptions</source>
        <translation>Abonnements aux calendriers</translation>
    </message>
    <message>
        <source>Calendar Su&amp;bscriptions...</source>
        <translation>A&amp;bonnements aux calendriers...</translation>
    </message>
    <message>
        <source>Shows calendars from the web in the Diary, read only
Calendar Subscriptions</source>
        <translation>Affiche dans l’agenda des calendriers du web, en lecture seule
Abonnements aux calendriers</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Accoun&amp;ts...</source>
        <translation>&amp;Comptes...</translation>
    </message>
    <message>
        <source>Sets up the calendar and address book servers the planner syncs with
Accounts</source>
        <translation>Configure les serveurs de calendriers et de carnets d’adresses avec lesquels l’organiseur se synchronise
Comptes</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>S&amp;ync Now</source>
        <translation>Synchroniser &amp;maintenant</translation>
    </message>
    <message>
        <source>Syncs the planner with the accounts&apos; calendars and address books
Sync Now</source>
        <translation>Synchronise l’organiseur avec les calendriers et les carnets d’adresses des comptes
Synchroniser maintenant</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Anniversaries</source>
        <translation>Anniversaires</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Cooking Conversions</source>
        <translation>Conversions culinaires</translation>
    </message>
    <message>
        <source>Dialling Codes</source>
        <translation>Indicatifs téléphoniques</translation>
    </message>
    <message>
        <source>Easter Dates</source>
        <translation>Dates de Pâques</translation>
    </message>
    <message>
        <source>First Aid</source>
        <translation>Premiers secours</translation>
    </message>
    <message>
        <source>First-Aid Kit</source>
        <translation>Trousse de secours</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Leap Years</source>
        <translation>Années bissextiles</translation>
    </message>
    <message>
        <source>Moon Phases</source>
        <translation>Phases de la lune</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>Packing List</source>
        <translation>Liste de bagages</translation>
    </message>
    <message>
        <source>Plugs and Voltages</source>
        <translation>Prises et tensions</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Roman Numerals</source>
        <translation>Chiffres romains</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Écosse</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Saisons</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Tailles</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Stain Removal</source>
        <translation>Détachage</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Heure d’été</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Fuseaux horaires</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Pourboires</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Voyage</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Week Numbers</source>
        <translation>Numéros de semaine</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Toolbar: buttons for the commands you use most. Click a button to run its command; rest the pointer on it to see its name, and the status bar says what it does. Right-click the bar to show or hide the toolbar, the ribbon bar, the status bar and the calendar.</source>
        <translation>Barre d’outils&#xa0;: des boutons pour les commandes que vous utilisez le plus. Cliquez sur un bouton pour lancer sa commande&#x202f;; laissez le pointeur dessus pour voir son nom, et la barre d’état indique ce qu’il fait. Cliquez avec le bouton droit sur la barre pour afficher ou masquer la barre d’outils, la barre de ruban, la barre d’état et le calendrier.</translation>
    </message>
    <message>
        <source>Ribbon bar: the buttons of the section open in the binder; they change when you open another section. Click a button to run its command. Right-click the bar to show or hide the bars.</source>
        <translation>Barre de ruban&#xa0;: les boutons de la section ouverte dans le classeur&#x202f;; ils changent quand vous ouvrez une autre section. Cliquez sur un bouton pour lancer sa commande. Cliquez avec le bouton droit sur la barre pour afficher ou masquer les barres.</translation>
    </message>
    <message>
        <source>Calendar: months at a glance, on the Calendar pages and in the strip at the right of the window. Click a day to open the diary at it; double-click a day to add an event on it. Right-click a day for a menu to add an event there or go to a date. Turn the pages with the page corners, Page Up and Page Down.</source>
        <translation>Calendrier&#xa0;: les mois d’un coup d’œil, sur les pages Calendrier et dans la bande à droite de la fenêtre. Cliquez sur un jour pour ouvrir l’agenda à ce jour&#x202f;; double-cliquez sur un jour pour y ajouter un événement. Cliquez avec le bouton droit sur un jour pour obtenir un menu qui permet d’y ajouter un événement ou d’aller à une date. Tournez les pages avec les coins de page, Page préc. et Page suiv.</translation>
    </message>
    <message>
        <source>Status bar: while you point at a menu item or a button it says what the command does. The pane at the right shows today&apos;s date; double-click it to go to a date (Ctrl+J). Right-click the bar to show or hide the bars.</source>
        <translation>Barre d’état&#xa0;: quand vous pointez sur un élément de menu ou un bouton, elle indique ce que fait la commande. La case de droite affiche la date du jour&#x202f;; double-cliquez dessus pour aller à une date (Ctrl+J). Cliquez avec le bouton droit sur la barre pour afficher ou masquer les barres.</translation>
    </message>
    <message>
        <source>Page corner: click it to turn the page, forwards on a right page and back on a left page. Page Down and Page Up do the same from the keyboard.</source>
        <translation>Coin de page&#xa0;: cliquez dessus pour tourner la page, en avant sur une page de droite et en arrière sur une page de gauche. Page suiv. et Page préc. font de même au clavier.</translation>
    </message>
    <message>
        <source>Binder: your planner, shown as a ring binder. Click a coloured tab to open a section and turn pages with the page corners. Keys: Tab and Shift+Tab open the next or previous section, Page Down and Page Up turn pages, Home and End go to the first and last page, Insert adds a new item to the open section. Right-click an empty part of the window (or press Shift+F10) to show or hide the bars.</source>
        <translation>Classeur&#xa0;: votre organiseur, présenté comme un classeur à anneaux. Cliquez sur un onglet de couleur pour ouvrir une section et tournez les pages avec les coins de page. Touches&#xa0;: Tab et Maj+Tab ouvrent la section suivante ou précédente, Page suiv. et Page préc. tournent les pages, Début et Fin mènent à la première et à la dernière page, Inser ajoute un nouvel élément à la section ouverte. Cliquez avec le bouton droit sur une partie vide de la fenêtre (ou appuyez sur Maj+F10) pour afficher ou masquer les barres.</translation>
    </message>
    <message>
        <source>Calendar tab: click it to open the Calendar section. Right-click it for the section&apos;s menu. Tab and Shift+Tab move from section to section.</source>
        <translation>Onglet Calendrier&#xa0;: cliquez dessus pour ouvrir la section Calendrier. Cliquez dessus avec le bouton droit pour obtenir le menu de la section. Tab et Maj+Tab passent d’une section à l’autre.</translation>
    </message>
    <message>
        <source>Diary tab: click it to open the diary. Right-click it for the section&apos;s menu. Ctrl+Home turns the diary to today.</source>
        <translation>Onglet Agenda&#xa0;: cliquez dessus pour ouvrir l’agenda. Cliquez dessus avec le bouton droit pour obtenir le menu de la section. Ctrl+Début ouvre l’agenda à aujourd’hui.</translation>
    </message>
    <message>
        <source>Diary page: your days, each with its events. Click a day to select it; the arrow keys move the selection from day to day and across to the facing page, turning the page at its edge. Press Insert or Ctrl+D to add an event on the selected day. Right-click a day for a menu to add or paste an event, go to a date or choose how many days a page shows.</source>
        <translation>Page d’agenda&#xa0;: vos journées, chacune avec ses événements. Cliquez sur un jour pour le sélectionner&#x202f;; les touches fléchées déplacent la sélection d’un jour à l’autre et vers la page d’en face, en tournant la page à son bord. Appuyez sur Inser ou Ctrl+D pour ajouter un événement au jour sélectionné. Cliquez avec le bouton droit sur un jour pour obtenir un menu qui permet d’ajouter ou de coller un événement, d’aller à une date ou de choisir combien de jours une page affiche.</translation>
    </message>
    <message>
        <source>Diary event: click it to select it; double-click it (or press Alt+Enter) to change it in the Diary Event Properties window. Right-click it for a menu to cut, copy or delete it, set a reminder or make it repeat; Delete removes the selected event.</source>
        <translation>Événement&#xa0;: cliquez dessus pour le sélectionner&#x202f;; double-cliquez dessus (ou appuyez sur Alt+Entrée) pour le modifier dans la fenêtre Propriétés de l’événement. Cliquez dessus avec le bouton droit pour obtenir un menu qui permet de le couper, de le copier ou de le supprimer, de définir un rappel ou de le faire se répéter&#x202f;; Suppr supprime l’événement sélectionné.</translation>
    </message>
    <message>
        <source>Tasks tab: click it to open the Tasks section. Right-click it for the section&apos;s menu. Tab and Shift+Tab move from section to section.</source>
        <translation>Onglet Tâches&#xa0;: cliquez dessus pour ouvrir la section Tâches. Cliquez dessus avec le bouton droit pour obtenir le menu de la section. Tab et Maj+Tab passent d’une section à l’autre.</translation>
    </message>
    <message>
        <source>Tasks pages: the Tasks section of your binder. Turn its pages with the page corners, Page Up and Page Down. Right-click a page for its menu.</source>
        <translation>Pages des tâches&#xa0;: la section Tâches de votre classeur. Tournez ses pages avec les coins de page, Page préc. et Page suiv. Cliquez avec le bouton droit sur une page pour obtenir son menu.</translation>
    </message>
    <message>
        <source>Task: click it to select it; double-click it (or press Alt+Enter) to change it. Click its box to tick it off as done, or right-click it for a menu to cut, copy, delete or mark it.</source>
        <translation>Tâche&#xa0;: cliquez dessus pour la sélectionner&#x202f;; double-cliquez dessus (ou appuyez sur Alt+Entrée) pour la modifier. Cliquez sur sa case pour la cocher comme faite, ou cliquez dessus avec le bouton droit pour obtenir un menu qui permet de la couper, de la copier, de la supprimer ou de la marquer.</translation>
    </message>
    <message>
        <source>Addresses tab: click it to open the Addresses section. Right-click it for the section&apos;s menu. Tab and Shift+Tab move from section to section.</source>
        <translation>Onglet Adresses&#xa0;: cliquez dessus pour ouvrir la section Adresses. Cliquez dessus avec le bouton droit pour obtenir le menu de la section. Tab et Maj+Tab passent d’une section à l’autre.</translation>
    </message>
    <message>
        <source>Addresses pages: the Addresses section of your binder. Turn its pages with the page corners, Page Up and Page Down. Right-click a page for its menu.</source>
        <translation>Pages des adresses&#xa0;: la section Adresses de votre classeur. Tournez ses pages avec les coins de page, Page préc. et Page suiv. Cliquez avec le bouton droit sur une page pour obtenir son menu.</translation>
    </message>
    <message>
        <source>Letter tabs: click a letter to turn to the addresses filed under it. Names with an accented letter are filed under its plain letter; * holds the names that begin with a digit, a sign or a letter of another alphabet.</source>
        <translation>Onglets des lettres&#xa0;: cliquez sur une lettre pour ouvrir les adresses classées sous cette lettre. Les noms qui commencent par une lettre accentuée sont classés sous la lettre sans accent&#x202f;; * contient les noms qui commencent par un chiffre, un signe ou une lettre d’un autre alphabet.</translation>
    </message>
    <message>
        <source>Address: click it to select it; double-click it (or press Alt+Enter) to change it. Right-click it for more.</source>
        <translation>Adresse&#xa0;: cliquez dessus pour la sélectionner&#x202f;; double-cliquez dessus (ou appuyez sur Alt+Entrée) pour la modifier. Cliquez dessus avec le bouton droit pour plus de choix.</translation>
    </message>
    <message>
        <source>Supplements tab: click it to open your supplements, the reference pages kept at the back of the binder. Right-click it for the section&apos;s menu.</source>
        <translation>Onglet Annexes&#xa0;: cliquez dessus pour ouvrir vos annexes, les pages de référence gardées à la fin du classeur. Cliquez dessus avec le bouton droit pour obtenir le menu de la section.</translation>
    </message>
    <message>
        <source>Supplements pages: the reference pages you chose to keep in your binder. Turn them with the page corners, Page Up and Page Down; Ctrl+M goes straight to a supplement. Right-click a page to go to a supplement or to choose which supplements the binder holds.</source>
        <translation>Pages des annexes&#xa0;: les pages de référence que vous avez choisi de garder dans votre classeur. Tournez-les avec les coins de page, Page préc. et Page suiv.&#x202f;; Ctrl+M mène directement à une annexe. Cliquez avec le bouton droit sur une page pour aller à une annexe ou pour choisir les annexes que contient le classeur.</translation>
    </message>
    <message>
        <source>Calendar page: a page of months. Click a day to open the diary at it; double-click a day to add an event on it. Right-click for a menu to turn to this month, add an event or show the days that have events in bold.</source>
        <translation>Page de calendrier&#xa0;: une page de mois. Cliquez sur un jour pour ouvrir l’agenda à ce jour&#x202f;; double-cliquez sur un jour pour y ajouter un événement. Cliquez avec le bouton droit pour obtenir un menu qui permet d’ouvrir le mois en cours, d’ajouter un événement ou d’afficher en gras les jours qui ont des événements.</translation>
    </message>
    <message>
        <source>Window menu: close, save or print the planner.</source>
        <translation>Menu de la fenêtre&#xa0;: fermer, enregistrer ou imprimer l’organiseur.</translation>
    </message>
    <message>
        <source>Diary theme entry: a day from a diary theme or a country&apos;s holidays that you added to the diary. It is shown in grey and is not one of your own events. Right-click it to copy it or to add diary themes.</source>
        <translation>Entrée de thème d’agenda&#xa0;: un jour tiré d’un thème d’agenda ou des jours fériés d’un pays, que vous avez ajouté à l’agenda. Elle est affichée en gris et ne fait pas partie de vos propres événements. Cliquez dessus avec le bouton droit pour la copier ou pour ajouter des thèmes d’agenda.</translation>
    </message>
    <message>
        <source>Diary event properties: the details of the event, its reminder and how it repeats. Click a tab to see its page; Ctrl+Tab and Ctrl+Shift+Tab move from page to page.</source>
        <translation>Propriétés de l’événement&#xa0;: les détails de l’événement, son rappel et sa répétition. Cliquez sur un onglet pour voir sa page&#x202f;; Ctrl+Tab et Ctrl+Maj+Tab passent d’une page à l’autre.</translation>
    </message>
    <message>
        <source>Saves your changes and closes the window. Enter does the same.</source>
        <translation>Enregistre vos modifications et ferme la fenêtre. Entrée fait de même.</translation>
    </message>
    <message>
        <source>Closes the window without saving what you changed since the last &quot;Add Another&quot;. Esc does the same.</source>
        <translation>Ferme la fenêtre sans enregistrer ce que vous avez modifié depuis le dernier «&#xa0;Un autre&#xa0;». Échap fait de même.</translation>
    </message>
    <message>
        <source>Saves this item and clears the window, ready for the next new item.</source>
        <translation>Enregistre cet élément et vide la fenêtre, prête pour le nouvel élément suivant.</translation>
    </message>
    <message>
        <source>The day the event starts. Type a date such as &quot;27 Sep&quot;, &quot;fri&quot; or &quot;tom&quot;; Ctrl+comma and Ctrl+full stop step it a day back or on (with Shift, a month).</source>
        <translation>Le jour où l’événement commence. Tapez une date comme «&#xa0;27 sept&#xa0;», «&#xa0;ven&#xa0;» ou «&#xa0;dem&#xa0;»&#x202f;; Ctrl+virgule et Ctrl+point la reculent ou l’avancent d’un jour (avec Maj, d’un mois).</translation>
    </message>
    <message>
        <source>The time the event starts, such as &quot;9:30&quot; or &quot;3pm&quot;; leave it empty for an event without a time.</source>
        <translation>L’heure à laquelle l’événement commence, comme «&#xa0;9:30&#xa0;» ou «&#xa0;15:00&#xa0;»&#x202f;; laissez-la vide pour un événement sans heure.</translation>
    </message>
    <message>
        <source>The day an event that spans several days ends; leave it empty for an event of one day. It takes the same dates and keys as the start date.</source>
        <translation>Le jour où se termine un événement qui s’étend sur plusieurs jours&#x202f;; laissez-le vide pour un événement d’un seul jour. Il accepte les mêmes dates et les mêmes touches que la date de début.</translation>
    </message>
    <message>
        <source>The time the event ends: a time such as &quot;11:00&quot;, or a length such as &quot;2 hours&quot;.</source>
        <translation>L’heure à laquelle l’événement se termine&#xa0;: une heure comme «&#xa0;11:00&#xa0;», ou une durée comme «&#xa0;2 heures&#xa0;».</translation>
    </message>
    <message>
        <source>What the event is. Enter saves the event; Ctrl+Enter starts a new line.</source>
        <translation>Ce qu’est l’événement. Entrée enregistre l’événement&#x202f;; Ctrl+Entrée commence une nouvelle ligne.</translation>
    </message>
    <message>
        <source>Click it for an event without a reminder.</source>
        <translation>Cliquez ici pour un événement sans rappel.</translation>
    </message>
    <message>
        <source>Click it to have an alarm remind you of the event; then choose how long before the event it goes off.</source>
        <translation>Cliquez ici pour qu’une alarme vous rappelle l’événement&#x202f;; choisissez ensuite combien de temps avant l’événement elle sonne.</translation>
    </message>
    <message>
        <source>How long before the event the alarm goes off: type a number or use the arrows (or the Up and Down keys), then choose the unit. Reminders counted in days, weeks or months go off at midnight starting that day.</source>
        <translation>Combien de temps avant l’événement l’alarme sonne&#xa0;: tapez un nombre ou utilisez les flèches (ou les touches Haut et Bas), puis choisissez l’unité. Les rappels comptés en jours, en semaines ou en mois sonnent à minuit au début de ce jour.</translation>
    </message>
    <message>
        <source>The sound played with the alarm, from the planner&apos;s Sounds folder.</source>
        <translation>Le son joué avec l’alarme, pris dans le dossier Sounds de l’organiseur.</translation>
    </message>
    <message>
        <source>Click it to hear the chosen sound.</source>
        <translation>Cliquez ici pour écouter le son choisi.</translation>
    </message>
    <message>
        <source>When the alarm will go off, worked out from the event and the choices above; it changes as you change them.</source>
        <translation>Quand l’alarme sonnera, calculé d’après l’événement et les choix ci-dessus&#x202f;; l’indication change quand vous les modifiez.</translation>
    </message>
    <message>
        <source>Click it for an event that happens once.</source>
        <translation>Cliquez ici pour un événement qui a lieu une seule fois.</translation>
    </message>
    <message>
        <source>Click it for an event that happens again and again; then choose how often.</source>
        <translation>Cliquez ici pour un événement qui revient encore et encore&#x202f;; choisissez ensuite à quelle fréquence.</translation>
    </message>
    <message>
        <source>How often the event repeats: type a number or use the arrows (or the Up and Down keys), then choose the unit.</source>
        <translation>À quelle fréquence l’événement se répète&#xa0;: tapez un nombre ou utilisez les flèches (ou les touches Haut et Bas), puis choisissez l’unité.</translation>
    </message>
    <message>
        <source>The last day the event may repeat on; leave it empty to repeat for ever.</source>
        <translation>Le dernier jour où l’événement peut se répéter&#x202f;; laissez-le vide pour une répétition sans fin.</translation>
    </message>
    <message>
        <source>The first dates the event falls on, worked out from your choices; they change as you change them.</source>
        <translation>Les premières dates où tombe l’événement, calculées d’après vos choix&#x202f;; elles changent quand vous les modifiez.</translation>
    </message>
    <message>
        <source>Address properties: everything written about one person or company in your address book. Hold Shift as you open an address to get the other size of page.</source>
        <translation>Propriétés de l’adresse&#xa0;: tout ce qui est noté sur une personne ou une société dans votre carnet d’adresses. Maintenez Maj enfoncée en ouvrant une adresse pour obtenir l’autre format de page.</translation>
    </message>
    <message>
        <source>Says whether the name beside it is a person&apos;s or a company&apos;s. The Up and Down keys in the name change it too.</source>
        <translation>Indique si le nom à côté est celui d’une personne ou d’une société. Les touches Haut et Bas dans le nom le changent aussi.</translation>
    </message>
    <message>
        <source>The person&apos;s first and last name, or the company&apos;s name. Words get their capitals as you type; the last word is the last name.</source>
        <translation>Le prénom et le nom de la personne, ou le nom de la société. Les mots prennent leurs majuscules pendant la saisie&#x202f;; le dernier mot est le nom de famille.</translation>
    </message>
    <message>
        <source>Whether the address book files this address under the person or under the company. You can choose only when both are filled in.</source>
        <translation>Indique si le carnet d’adresses classe cette adresse sous la personne ou sous la société. Vous ne pouvez choisir que si les deux sont remplis.</translation>
    </message>
    <message>
        <source>The person&apos;s first and last name. Words get their capitals as you type; the last word is the last name, with a van, de or bin before it, and a single word after a title is too.</source>
        <translation>Le prénom et le nom de la personne. Les mots prennent leurs majuscules pendant la saisie&#x202f;; le dernier mot est le nom de famille, avec un van, de ou bin qui le précède, et un mot seul après une civilité l’est aussi.</translation>
    </message>
    <message>
        <source>The postal address, a line for each line of the envelope. Enter starts a new line; words get their capitals and postcodes their upper case.</source>
        <translation>L’adresse postale, une ligne pour chaque ligne de l’enveloppe. Entrée commence une nouvelle ligne&#x202f;; les mots prennent leurs majuscules et les codes postaux leurs capitales.</translation>
    </message>
    <message>
        <source>Anything else worth keeping about this address. Enter starts a new line.</source>
        <translation>Tout ce qui mérite d’être gardé au sujet de cette adresse. Entrée commence une nouvelle ligne.</translation>
    </message>
    <message>
        <source>What kind of number stands beside it: telephone, fax, home, work, mobile or e-mail. Choose (none) for a number without a label.</source>
        <translation>Le genre de numéro qui se trouve à côté&#xa0;: téléphone, fax, domicile, bureau, portable ou e-mail. Choisissez (aucun) pour un numéro sans étiquette.</translation>
    </message>
    <message>
        <source>A telephone number or an e-mail address. The Up and Down keys change the label in the list before it.</source>
        <translation>Un numéro de téléphone ou une adresse e-mail. Les touches Haut et Bas changent l’étiquette de la liste qui le précède.</translation>
    </message>
    <message>
        <source>How the person is addressed, such as Mr or Ms. Choose one or type your own; leave it empty for none.</source>
        <translation>La façon de s’adresser à la personne, comme M. ou Mme. Choisissez-en une ou tapez la vôtre&#x202f;; laissez vide pour aucune.</translation>
    </message>
    <message>
        <source>The company the person works for, or the company this address is for.</source>
        <translation>La société pour laquelle la personne travaille, ou la société que concerne cette adresse.</translation>
    </message>
    <message>
        <source>The person&apos;s job at the company, such as &quot;Sales Manager&quot;.</source>
        <translation>Le poste de la personne dans la société, comme «&#xa0;Directeur commercial&#xa0;».</translation>
    </message>
    <message>
        <source>Marks the address, so that you can print only the marked addresses.</source>
        <translation>Marque l’adresse, pour que vous puissiez n’imprimer que les adresses marquées.</translation>
    </message>
    <message>
        <source>Gives words their capitals as you type a name, company, position or address. A word you type with a capital of your own, or with a sign in it such as c/o, is left as it is, and words such as van, de or of stay in lower case inside a name. Clear the box to type every letter as it should stay; the choice is kept for the next time.</source>
        <translation>Donne leurs majuscules aux mots pendant que vous tapez un nom, une société, une fonction ou une adresse. Un mot que vous tapez avec votre propre majuscule, ou qui contient un signe comme c/o, est laissé tel quel, et des mots comme van, de ou du restent en minuscules à l’intérieur d’un nom. Décochez la case pour taper chaque lettre telle qu’elle doit rester&#x202f;; le choix est gardé pour la fois suivante.</translation>
    </message>
    <message>
        <source>The date to turn the diary to, such as &quot;27 Sep 1996&quot;, &quot;fri&quot; or &quot;tom&quot;. Ctrl+comma and Ctrl+full stop step it a day back or on (with Shift, a month). Enter goes there.</source>
        <translation>La date à laquelle ouvrir l’agenda, comme «&#xa0;27 sept 1996&#xa0;», «&#xa0;ven&#xa0;» ou «&#xa0;dem&#xa0;». Ctrl+virgule et Ctrl+point la reculent ou l’avancent d’un jour (avec Maj, d’un mois). Entrée y mène.</translation>
    </message>
    <message>
        <source>Turns the diary to the date and closes the window.</source>
        <translation>Ouvre l’agenda à la date et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Closes the window without doing anything. Esc does the same.</source>
        <translation>Ferme la fenêtre sans rien faire. Échap fait de même.</translation>
    </message>
    <message>
        <source>Task properties: what the task is, when it is due, how much it matters and whether it is done.</source>
        <translation>Propriétés de la tâche&#xa0;: ce qu’est la tâche, son échéance, son importance et si elle est faite.</translation>
    </message>
    <message>
        <source>What there is to do. Enter saves the task; Ctrl+Enter starts a new line.</source>
        <translation>Ce qu’il y a à faire. Entrée enregistre la tâche&#x202f;; Ctrl+Entrée commence une nouvelle ligne.</translation>
    </message>
    <message>
        <source>The day the task should be done by, such as &quot;27 Sep 1996&quot; or &quot;2 weeks&quot;; leave it empty for a task with no date. Undated tasks come after the dated ones.</source>
        <translation>Le jour où la tâche doit être faite, comme «&#xa0;27 sept 1996&#xa0;» ou «&#xa0;2 semaines&#xa0;»&#x202f;; laissez-le vide pour une tâche sans date. Les tâches sans date viennent après celles qui en ont une.</translation>
    </message>
    <message>
        <source>How much the task matters. Tasks due on the same day are listed from the highest priority down.</source>
        <translation>L’importance de la tâche. Les tâches dues le même jour sont listées de la priorité la plus haute à la plus basse.</translation>
    </message>
    <message>
        <source>Tick it once the task is done. A done task is never overdue.</source>
        <translation>Cochez-la une fois la tâche faite. Une tâche faite n’est jamais en retard.</translation>
    </message>
    <message>
        <source>The supplements in this planner, by group. Click one to choose it, or double-click it to turn to it at once; a group stands for its first supplement.</source>
        <translation>Les annexes de cet organiseur, par groupe. Cliquez sur une annexe pour la choisir, ou double-cliquez dessus pour l’ouvrir tout de suite&#x202f;; un groupe vaut pour sa première annexe.</translation>
    </message>
    <message>
        <source>Turns to the chosen supplement and closes the window.</source>
        <translation>Ouvre l’annexe choisie et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Every supplement found in the Supplements folder, by group. Double-click a supplement, or choose it and click Add, to add it to those in use.</source>
        <translation>Toutes les annexes trouvées dans le dossier Supplements, par groupe. Double-cliquez sur une annexe, ou choisissez-la et cliquez sur Ajouter, pour l’ajouter à celles qui sont utilisées.</translation>
    </message>
    <message>
        <source>The supplements this planner will show, by group. Choose one and click Remove to take it out.</source>
        <translation>Les annexes que cet organiseur affichera, par groupe. Choisissez-en une et cliquez sur Retirer pour l’enlever.</translation>
    </message>
    <message>
        <source>Adds the chosen supplement, or a whole group, to those in use.</source>
        <translation>Ajoute l’annexe choisie, ou tout un groupe, à celles qui sont utilisées.</translation>
    </message>
    <message>
        <source>Takes the chosen supplement or group out of those in use.</source>
        <translation>Retire l’annexe ou le groupe choisi de celles qui sont utilisées.</translation>
    </message>
    <message>
        <source>Takes every supplement out of those in use.</source>
        <translation>Retire toutes les annexes de celles qui sont utilisées.</translation>
    </message>
    <message>
        <source>Keeps the supplements in use as listed, shows them in the binder and closes the window.</source>
        <translation>Garde les annexes utilisées telles qu’elles sont listées, les affiche dans le classeur et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>The diary themes found in the Diary Themes folder. Choose the one to lay over your diary, or (none) for no theme; double-click a theme to take it and close the window.</source>
        <translation>Les thèmes d’agenda trouvés dans le dossier Diary Themes. Choisissez celui à superposer à votre agenda, ou (aucun) pour aucun thème&#x202f;; double-cliquez sur un thème pour le prendre et fermer la fenêtre.</translation>
    </message>
    <message>
        <source>The national holidays shown in your diary, from the sets in the National Holidays folder; (none) shows no holidays. New planners start with the set chosen here.</source>
        <translation>Les jours fériés affichés dans votre agenda, tirés des ensembles du dossier National Holidays&#x202f;; (aucun) n’affiche aucun jour férié. Les nouveaux organiseurs commencent avec l’ensemble choisi ici.</translation>
    </message>
    <message>
        <source>Shows the chosen theme and holidays in grey in your diary and closes the window. They are never saved with your own events.</source>
        <translation>Affiche en gris dans votre agenda le thème et les jours fériés choisis et ferme la fenêtre. Ils ne sont jamais enregistrés avec vos propres événements.</translation>
    </message>
    <message>
        <source>The sections of your planner. Click the one to print; its print range appears beside the list. You cannot choose another section while the range shown is not valid.</source>
        <translation>Les sections de votre organiseur. Cliquez sur celle à imprimer&#x202f;; son étendue d’impression apparaît à côté de la liste. Vous ne pouvez pas choisir une autre section tant que l’étendue affichée n’est pas valide.</translation>
    </message>
    <message>
        <source>Shows the sheets that will be printed, in a window of their own, before anything goes to the printer.</source>
        <translation>Montre les feuilles qui seront imprimées, dans une fenêtre à part, avant que quoi que ce soit parte à l’imprimante.</translation>
    </message>
    <message>
        <source>Chooses the page format, the font size and the style the chosen section is printed in, with a picture of a printed sheet.</source>
        <translation>Choisit le format de page, la taille du texte et le style d’impression de la section choisie, avec l’image d’une feuille imprimée.</translation>
    </message>
    <message>
        <source>Chooses the printer, or a PDF file, that the printing goes to.</source>
        <translation>Choisit l’imprimante, ou un fichier PDF, vers lequel va l’impression.</translation>
    </message>
    <message>
        <source>Prints the chosen section and range and closes the window. Enter does the same.</source>
        <translation>Imprime la section et l’étendue choisies et ferme la fenêtre. Entrée fait de même.</translation>
    </message>
    <message>
        <source>Keeps the section and range you chose for next time and closes the window without printing.</source>
        <translation>Garde la section et l’étendue choisies pour la prochaine fois et ferme la fenêtre sans imprimer.</translation>
    </message>
    <message>
        <source>What part of the chosen section is printed. Each section keeps its own choice.</source>
        <translation>La partie de la section choisie qui est imprimée. Chaque section garde son propre choix.</translation>
    </message>
    <message>
        <source>Prints the day selected in the diary, and nothing else.</source>
        <translation>Imprime le jour sélectionné dans l’agenda, et rien d’autre.</translation>
    </message>
    <message>
        <source>Prints a run of days from the date beside it, for as long as you choose below.</source>
        <translation>Imprime une suite de jours à partir de la date à côté, pour la durée choisie ci-dessous.</translation>
    </message>
    <message>
        <source>The first day to print, such as &quot;27 Sep&quot;, &quot;fri&quot; or &quot;tom&quot;. In the five and seven day styles it moves back to the Monday of its week.</source>
        <translation>Le premier jour à imprimer, comme «&#xa0;27 sept&#xa0;», «&#xa0;ven&#xa0;» ou «&#xa0;dem&#xa0;». Dans les styles sur cinq et sept jours, il recule au lundi de sa semaine.</translation>
    </message>
    <message>
        <source>How many days, weeks or months to print, from 1 to 100: type a number or use the arrows.</source>
        <translation>Combien de jours, de semaines ou de mois imprimer, de 1 à 100&#xa0;: tapez un nombre ou utilisez les flèches.</translation>
    </message>
    <message>
        <source>Whether the count is of days, weeks or months. The five and seven day styles always print whole weeks.</source>
        <translation>Indique si le nombre compte des jours, des semaines ou des mois. Les styles sur cinq et sept jours impriment toujours des semaines entières.</translation>
    </message>
    <message>
        <source>Prints the diary theme entries and holidays along with your own events.</source>
        <translation>Imprime les entrées des thèmes d’agenda et les jours fériés avec vos propres événements.</translation>
    </message>
    <message>
        <source>Prints the twelve months of this year, January to December.</source>
        <translation>Imprime les douze mois de cette année, de janvier à décembre.</translation>
    </message>
    <message>
        <source>Prints a run of months from the month beside it, for as long as you choose below.</source>
        <translation>Imprime une suite de mois à partir du mois à côté, pour la durée choisie ci-dessous.</translation>
    </message>
    <message>
        <source>A day in the first month to print, such as &quot;Sep 1996&quot;; printing starts at the first of that month.</source>
        <translation>Un jour du premier mois à imprimer, comme «&#xa0;sept 1996&#xa0;»&#x202f;; l’impression commence au premier de ce mois.</translation>
    </message>
    <message>
        <source>How many months or years to print, from 1 to 100: type a number or use the arrows.</source>
        <translation>Combien de mois ou d’années imprimer, de 1 à 100&#xa0;: tapez un nombre ou utilisez les flèches.</translation>
    </message>
    <message>
        <source>Whether the count is of months or years.</source>
        <translation>Indique si le nombre compte des mois ou des années.</translation>
    </message>
    <message>
        <source>Shows the days of diary theme entries and holidays on the printed months.</source>
        <translation>Montre sur les mois imprimés les jours des entrées de thème d’agenda et les jours fériés.</translation>
    </message>
    <message>
        <source>Prints every task.</source>
        <translation>Imprime toutes les tâches.</translation>
    </message>
    <message>
        <source>Prints the tasks that are not yet done.</source>
        <translation>Imprime les tâches qui ne sont pas encore faites.</translation>
    </message>
    <message>
        <source>Prints the tasks that are done.</source>
        <translation>Imprime les tâches qui sont faites.</translation>
    </message>
    <message>
        <source>Prints the tasks that are not done and whose day has passed.</source>
        <translation>Imprime les tâches qui ne sont pas faites et dont le jour est passé.</translation>
    </message>
    <message>
        <source>Prints every address.</source>
        <translation>Imprime toutes les adresses.</translation>
    </message>
    <message>
        <source>Prints the addresses you marked in their properties.</source>
        <translation>Imprime les adresses que vous avez marquées dans leurs propriétés.</translation>
    </message>
    <message>
        <source>Prints the addresses that are not marked.</source>
        <translation>Imprime les adresses qui ne sont pas marquées.</translation>
    </message>
    <message>
        <source>Prints the address selected in the address book, and nothing else. Next time the choice goes back to the one before.</source>
        <translation>Imprime l’adresse sélectionnée dans le carnet d’adresses, et rien d’autre. La fois suivante, le choix revient au précédent.</translation>
    </message>
    <message>
        <source>Prints every supplement in this planner.</source>
        <translation>Imprime toutes les annexes de cet organiseur.</translation>
    </message>
    <message>
        <source>Prints only the supplement, or the whole group, chosen in the list below.</source>
        <translation>Imprime seulement l’annexe, ou le groupe entier, choisi dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>The supplements in this planner, by group. Click a supplement to print it alone, or a group to print all its supplements.</source>
        <translation>Les annexes de cet organiseur, par groupe. Cliquez sur une annexe pour l’imprimer seule, ou sur un groupe pour imprimer toutes ses annexes.</translation>
    </message>
    <message>
        <source>The paper planner the pages are cut out for, or Full page to print each page on a whole sheet. As many planner pages as fit go on each sheet, each with a cutting line round it.</source>
        <translation>L’agenda papier pour lequel les pages sont découpées, ou Page entière pour imprimer chaque page sur une feuille entière. Autant de pages d’organiseur que possible tiennent sur chaque feuille, chacune entourée d’un trait de coupe.</translation>
    </message>
    <message>
        <source>How large the printed text is.</source>
        <translation>La taille du texte imprimé.</translation>
    </message>
    <message>
        <source>How the section&apos;s pages are laid out on paper.</source>
        <translation>La disposition des pages de la section sur le papier.</translation>
    </message>
    <message>
        <source>Turns the planner page on its side, its long side across. Only for a planner format, not for Full page.</source>
        <translation>Fait pivoter la page de l’organiseur, son grand côté à l’horizontale. Seulement pour un format d’organiseur, pas pour Page entière.</translation>
    </message>
    <message>
        <source>Starts the addresses of each letter on a page of their own.</source>
        <translation>Commence les adresses de chaque lettre sur une page à part.</translation>
    </message>
    <message>
        <source>Prints the page&apos;s number and the day it is printed at the right of the footer line of every page.</source>
        <translation>Imprime le numéro de la page et le jour d’impression à droite de la ligne de pied de chaque page.</translation>
    </message>
    <message>
        <source>When a day has more entries than its box holds, prints the same days again on a further page with the entries that did not fit.</source>
        <translation>Quand un jour a plus d’entrées que sa case ne peut en contenir, imprime de nouveau les mêmes jours sur une autre page avec les entrées qui n’ont pas tenu.</translation>
    </message>
    <message>
        <source>A printed sheet as it will come out with the choices beside it, drawn on the paper of your printer.</source>
        <translation>Une feuille imprimée telle qu’elle sortira avec les choix à côté, dessinée sur le papier de votre imprimante.</translation>
    </message>
    <message>
        <source>Keeps the layout and closes the window.</source>
        <translation>Garde la mise en page et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Puts the layout back as it was when the window opened and closes it. Esc does the same.</source>
        <translation>Remet la mise en page comme elle était à l’ouverture de la fenêtre et la ferme. Échap fait de même.</translation>
    </message>
    <message>
        <source>Shows the next sheet.</source>
        <translation>Montre la feuille suivante.</translation>
    </message>
    <message>
        <source>Goes back to the first sheet, worked out afresh from the range.</source>
        <translation>Revient à la première feuille, recalculée d’après l’étendue.</translation>
    </message>
    <message>
        <source>Shows the sheet larger.</source>
        <translation>Montre la feuille en plus grand.</translation>
    </message>
    <message>
        <source>Shows the sheet smaller, back to the whole sheet.</source>
        <translation>Montre la feuille en plus petit, jusqu’à la feuille entière.</translation>
    </message>
    <message>
        <source>Prints what is shown, without asking again, and closes the preview and the Print window.</source>
        <translation>Imprime ce qui est montré, sans redemander, et ferme l’aperçu et la fenêtre Imprimer.</translation>
    </message>
    <message>
        <source>Closes the preview and goes back to the Print window.</source>
        <translation>Ferme l’aperçu et revient à la fenêtre Imprimer.</translation>
    </message>
    <message>
        <source>The sheets as they will be printed. Resize the window to see them larger.</source>
        <translation>Les feuilles telles qu’elles seront imprimées. Agrandissez la fenêtre pour les voir en plus grand.</translation>
    </message>
    <message>
        <source>The printers of this computer, and Print to PDF file to write the sheets into a PDF file instead.</source>
        <translation>Les imprimantes de cet ordinateur, et Imprimer dans un fichier PDF pour écrire plutôt les feuilles dans un fichier PDF.</translation>
    </message>
    <message>
        <source>The PDF file the sheets are written to when Print to PDF file is chosen.</source>
        <translation>Le fichier PDF dans lequel les feuilles sont écrites quand Imprimer dans un fichier PDF est choisi.</translation>
    </message>
    <message>
        <source>Chooses the PDF file to write.</source>
        <translation>Choisit le fichier PDF à écrire.</translation>
    </message>
    <message>
        <source>What the system says about the chosen printer: its state, its kind, where it is and its description.</source>
        <translation>Ce que le système indique sur l’imprimante choisie&#xa0;: son état, son type, son emplacement et sa description.</translation>
    </message>
    <message>
        <source>Prints on the chosen printer from now on and closes the window.</source>
        <translation>Imprime désormais sur l’imprimante choisie et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Type a word or a few letters of the diary event, task or address you are looking for, then press Enter. Capitals and accents do not matter: &quot;cafe&quot; finds &quot;Café&quot;.</source>
        <translation>Tapez un mot ou quelques lettres de l’événement, de la tâche ou de l’adresse que vous cherchez, puis appuyez sur Entrée. Les majuscules et les accents n’ont pas d’importance&#xa0;: «&#xa0;cafe&#xa0;» trouve «&#xa0;Café&#xa0;».</translation>
    </message>
    <message>
        <source>Tick it to search the diary theme and national holiday entries shown in grey too; otherwise only your own events are searched.</source>
        <translation>Cochez-la pour chercher aussi dans les entrées de thème d’agenda et de jours fériés affichées en gris&#x202f;; sinon, seuls vos propres événements sont parcourus.</translation>
    </message>
    <message>
        <source>Lists every diary event, task and address that holds the text typed.</source>
        <translation>Liste tous les événements, tâches et adresses qui contiennent le texte tapé.</translation>
    </message>
    <message>
        <source>The records found: their section, their date or name, and the line that holds the text. Double-click one, or select it and press Enter, to turn the binder to it. F3 later goes on to the next one.</source>
        <translation>Les entrées trouvées&#xa0;: leur section, leur date ou leur nom, et la ligne qui contient le texte. Double-cliquez sur une entrée, ou sélectionnez-la et appuyez sur Entrée, pour y ouvrir le classeur. F3 passe ensuite à la suivante.</translation>
    </message>
    <message>
        <source>Turns the binder to the selected record, selects it and closes the window.</source>
        <translation>Ouvre le classeur à l’entrée sélectionnée, la sélectionne et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>The versions of your planner kept each time you saved it, newest first, with the time each was saved. Choose the one to go back to.</source>
        <translation>Les versions de votre organiseur gardées à chaque enregistrement, de la plus récente à la plus ancienne, avec l’heure de chacune. Choisissez celle à laquelle revenir.</translation>
    </message>
    <message>
        <source>Opens the chosen version in place of the planner shown. Nothing is written until you save; then the version you replace is kept as a backup too.</source>
        <translation>Ouvre la version choisie à la place de l’organiseur affiché. Rien n’est écrit avant que vous enregistriez&#x202f;; la version que vous remplacez est alors elle aussi gardée comme sauvegarde.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Locate</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Insert &amp;Diary Event...</source>
        <translation>&amp;Insérer un événement...</translation>
    </message>
    <message>
        <source>Insert Diary &amp;Theme...</source>
        <translation>Insérer un &amp;thème d’agenda...</translation>
    </message>
    <message>
        <source>&amp;Insert Task...</source>
        <translation>&amp;Insérer une tâche...</translation>
    </message>
    <message>
        <source>&amp;Insert Address...</source>
        <translation>Insérer une &amp;adresse...</translation>
    </message>
    <message>
        <source>&amp;Insert Supplements...</source>
        <translation>&amp;Insérer des annexes...</translation>
    </message>
    <message>
        <source>Insert &amp;Diary Theme...</source>
        <translation>Insérer un &amp;thème d’agenda...</translation>
    </message>
</context>
<context>
    <name>PageFormats</name>
    <message>
        <source>Standard Filofax (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Standard Filofax (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Filofax Pocket (120mm x 81mm)</source>
        <translation>Filofax Pocket (120mm x 81mm)</translation>
    </message>
    <message>
        <source>Filofax Deskfax (250mm x 176mm)</source>
        <translation>Filofax Deskfax (250mm x 176mm)</translation>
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
        <translation>Day-Timer J Size (5&quot; x 2 ¾&quot;)</translation>
    </message>
    <message>
        <source>Day-Timer K Size (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Day-Timer K Size (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Day-Timer L Size (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Day-Timer L Size (8 ½&quot; x 5 ½&quot;)</translation>
    </message>
    <message>
        <source>Day Runner Small (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Day Runner Small (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Day Runner Large (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Day Runner Large (8 ½&quot; x 5 ½&quot;)</translation>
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
        <translation>Time Manager (180mm x 110mm)</translation>
    </message>
    <message>
        <source>Time Manager A5 (210mm x 148mm)</source>
        <translation>Time Manager A5 (210mm x 148mm)</translation>
    </message>
    <message>
        <source>Rolodex Small (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Rolodex Small (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Rolodex Large (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Rolodex Large (8 ½&quot; x 5 ½&quot;)</translation>
    </message>
    <message>
        <source>Full page</source>
        <translation>Page entière</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE initialization failed. Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>L’initialisation d’OLE a échoué. Vérifiez que les bibliothèques OLE sont dans la bonne version.</translation>
    </message>
    <message>
        <source>Failed to create object. Make sure the object is entered in the system registry.</source>
        <comment>102</comment>
        <translation>Impossible de créer l’objet. Vérifiez que l’objet est inscrit dans le registre du système.</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>103</comment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Add A&amp;nother</source>
        <comment>106</comment>
        <translation>&amp;Un autre</translation>
    </message>
    <message>
        <source>Diary Event Properties</source>
        <comment>107</comment>
        <translation>Propriétés de l’événement</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>108</comment>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Diary</source>
        <comment>109</comment>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>110</comment>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Addresses</source>
        <comment>111</comment>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Notepad</source>
        <comment>112</comment>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Supplements</source>
        <comment>113</comment>
        <translation>Annexes</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>114</comment>
        <translation>minute</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>115</comment>
        <translation>heure</translation>
    </message>
    <message>
        <source>day</source>
        <comment>116</comment>
        <translation>jour</translation>
    </message>
    <message>
        <source>week</source>
        <comment>117</comment>
        <translation>semaine</translation>
    </message>
    <message>
        <source>month</source>
        <comment>118</comment>
        <translation>mois</translation>
    </message>
    <message>
        <source>year</source>
        <comment>119</comment>
        <translation>an</translation>
    </message>
    <message>
        <source>minutes</source>
        <comment>120</comment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>121</comment>
        <translation>heures</translation>
    </message>
    <message>
        <source>days</source>
        <comment>122</comment>
        <translation>jours</translation>
    </message>
    <message>
        <source>weeks</source>
        <comment>123</comment>
        <translation>semaines</translation>
    </message>
    <message>
        <source>months</source>
        <comment>124</comment>
        <translation>mois</translation>
    </message>
    <message>
        <source>years</source>
        <comment>125</comment>
        <translation>ans</translation>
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
Fichiers Zemrik Tessarine (*.zmt)
.zmt
Tessarine.File
Fichier Zemrik Tessarine</translation>
    </message>
    <message>
        <source>The Clipboard is in use by another application. Try again, or close all other applications first.</source>
        <comment>129</comment>
        <translation>Le Presse-papiers est utilisé par une autre application. Réessayez, ou fermez d’abord toutes les autres applications.</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>130</comment>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>131</comment>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>132</comment>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Uncompleted Tasks</source>
        <comment>134</comment>
        <translation>Tâches non terminées</translation>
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
        <translation>L’événement n’a pas de description. Tapez un texte avant de continuer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected diary event?</source>
        <comment>141</comment>
        <translation>Voulez-vous vraiment supprimer l’événement sélectionné&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected item?</source>
        <comment>142</comment>
        <translation>Voulez-vous vraiment supprimer l’élément sélectionné&#x202f;?</translation>
    </message>
    <message>
        <source>The task has no description. Please type some text before continuing.</source>
        <comment>143</comment>
        <translation>La tâche n’a pas de description. Tapez un texte avant de continuer.</translation>
    </message>
    <message>
        <source>Task Properties</source>
        <comment>144</comment>
        <translation>Propriétés de la tâche</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected task?</source>
        <comment>147</comment>
        <translation>Voulez-vous vraiment supprimer la tâche sélectionnée&#x202f;?</translation>
    </message>
    <message>
        <source>Highest Priority</source>
        <comment>148</comment>
        <translation>Priorité très haute</translation>
    </message>
    <message>
        <source>High Priority</source>
        <comment>149</comment>
        <translation>Priorité haute</translation>
    </message>
    <message>
        <source>Normal Priority</source>
        <comment>150</comment>
        <translation>Priorité normale</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <comment>151</comment>
        <translation>Priorité basse</translation>
    </message>
    <message>
        <source>Lowest Priority</source>
        <comment>152</comment>
        <translation>Priorité très basse</translation>
    </message>
    <message>
        <source>Address Properties</source>
        <comment>153</comment>
        <translation>Propriétés de l’adresse</translation>
    </message>
    <message>
        <source>The address has no name. Please type a name before continuing.</source>
        <comment>154</comment>
        <translation>L’adresse n’a pas de nom. Tapez un nom avant de continuer.</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>155</comment>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Tel</source>
        <comment>156</comment>
        <translation>Tél</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>157</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>158</comment>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Work</source>
        <comment>159</comment>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Mobile</source>
        <comment>160</comment>
        <translation>Portable</translation>
    </message>
    <message>
        <source>E-mail</source>
        <comment>161</comment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>%#d %b %y</source>
        <comment>163</comment>
        <translation>%#d %b %y</translation>
    </message>
    <message>
        <source>Comma Separated (*.csv)|*.csv|Text Files (*.asc;*.txt)|*.asc;*.txt|Schedule+ Interchange (*.sc2)|*.sc2|All Files (*.*)|*.*|</source>
        <comment>164</comment>
        <translation>Séparé par des virgules (*.csv)|*.csv|Fichiers texte (*.asc;*.txt)|*.asc;*.txt|Échange Schedule+ (*.sc2)|*.sc2|Tous les fichiers (*.*)|*.*|</translation>
    </message>
    <message>
        <source>The repeat until date occurs before the event start date.
Type a date that is after %1.</source>
        <comment>165</comment>
        <translation>La date de fin de répétition précède la date de début de l’événement.
Tapez une date postérieure au %1.</translation>
    </message>
    <message>
        <source>The address has no name. Please type a name or company name before continuing.</source>
        <comment>166</comment>
        <translation>L’adresse n’a pas de nom. Tapez un nom ou un nom de société avant de continuer.</translation>
    </message>
    <message>
        <source>%#d %B %Y</source>
        <comment>167</comment>
        <translation>%#d %B %Y</translation>
    </message>
    <message>
        <source>The Clipboard contains the wrong type of information. Tessarine only supports text from other applications.</source>
        <comment>168</comment>
        <translation>Le Presse-papiers contient des informations d’un type incorrect. Tessarine n’accepte que du texte venant d’autres applications.</translation>
    </message>
    <message>
        <source>New event</source>
        <comment>169</comment>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>New task</source>
        <comment>170</comment>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>The Clipboard contains information from the wrong section. Only diary events and tasks can be copied between sections.</source>
        <comment>171</comment>
        <translation>Le Presse-papiers contient des informations d’une autre section. Seuls les événements et les tâches peuvent être copiés d’une section à l’autre.</translation>
    </message>
    <message>
        <source> a and de on </source>
        <comment>172</comment>
        <translation> à au aux de des du et sur van von </translation>
    </message>
    <message>
        <source>The selected print range is empty. Try again with a different range.</source>
        <comment>175</comment>
        <translation>L’étendue d’impression choisie est vide. Réessayez avec une autre étendue.</translation>
    </message>
    <message>
        <source>Completed Tasks</source>
        <comment>176</comment>
        <translation>Tâches terminées</translation>
    </message>
    <message>
        <source>Overdue Tasks</source>
        <comment>177</comment>
        <translation>Tâches en retard</translation>
    </message>
    <message>
        <source>%A %#d %B %Y</source>
        <comment>178</comment>
        <translation>%A %#d %B %Y</translation>
    </message>
    <message>
        <source>Unable to play the selected sound. The file may be of the wrong type, or it does not exist.</source>
        <comment>179</comment>
        <translation>Impossible de jouer le son choisi. Le fichier n’est peut-être pas du bon type, ou il n’existe pas.</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>180</comment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>181</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Incorrect snooze delay. Type a number between 1 and 99.</source>
        <comment>182</comment>
        <translation>Délai de report incorrect. Tapez un nombre entre 1 et 99.</translation>
    </message>
    <message>
        <source>There are %d reminder(s) remaining.
Are you sure you want to ignore them?</source>
        <comment>183</comment>
        <translation>Il reste %d rappel(s).
Voulez-vous vraiment les ignorer&#x202f;?</translation>
    </message>
    <message>
        <source>none</source>
        <comment>184</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Printed with Zemrik® Tessarine 1.0</source>
        <comment>185</comment>
        <translation>Imprimé avec Zemrik® Tessarine 1.0</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>186</comment>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>The reminder time has already passed. Do you want to insert the event anyway?</source>
        <comment>189</comment>
        <translation>L’heure du rappel est déjà passée. Voulez-vous quand même insérer l’événement&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear repeated occurrences of this item?</source>
        <comment>190</comment>
        <translation>Voulez-vous vraiment effacer les répétitions de cet élément&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the reminder for this item?</source>
        <comment>191</comment>
        <translation>Voulez-vous vraiment effacer le rappel de cet élément&#x202f;?</translation>
    </message>
    <message>
        <source>Today&apos;s Fortune Cookie...</source>
        <comment>240</comment>
        <translation>Le biscuit chinois du jour...</translation>
    </message>
    <message>
        <source>Fortune Cookie file not found. You may need to re-install Zemrik Tessarine.</source>
        <comment>241</comment>
        <translation>Fichier des biscuits chinois introuvable. Vous devrez peut-être réinstaller Zemrik Tessarine.</translation>
    </message>
    <message>
        <source>Fortune Cookie file is unreadable. You may need to re-install Zemrik Tessarine.</source>
        <comment>242</comment>
        <translation>Le fichier des biscuits chinois est illisible. Vous devrez peut-être réinstaller Zemrik Tessarine.</translation>
    </message>
    <message>
        <source>Imports information into the current file</source>
        <comment>32771</comment>
        <translation>Importe des informations dans le fichier actuel</translation>
    </message>
    <message>
        <source>Exports information from the current file</source>
        <comment>32772</comment>
        <translation>Exporte des informations du fichier actuel</translation>
    </message>
    <message>
        <source>Turns to the start of the next Supplement
Next Supplement</source>
        <comment>32851</comment>
        <translation>Passe au début de l’annexe suivante
Annexe suivante</translation>
    </message>
    <message>
        <source>Turns to the start of the previous Supplement
Previous Supplement</source>
        <comment>32852</comment>
        <translation>Passe au début de l’annexe précédente
Annexe précédente</translation>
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
        <translation>mercredi 27 septembre 1996</translation>
    </message>
    <message>
        <source>The diary event has no start date. Please type a date before continuing.</source>
        <comment>61000</comment>
        <translation>L’événement n’a pas de date de début. Tapez une date avant de continuer.</translation>
    </message>
    <message>
        <source>The repeat until date falls within the event&apos;s first occurrence.
Type a date that is after %1.</source>
        <comment>61001</comment>
        <translation>La date de fin de répétition tombe dans la première occurrence de l’événement.
Tapez une date postérieure au %1.</translation>
    </message>
    <message>
        <source>Unable to read from %1, you are not allowed to read it.</source>
        <comment>61100</comment>
        <translation>Impossible de lire %1&#xa0;: vous n’avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <comment>61101</comment>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is a device, a pipe or a socket, not a file.</source>
        <comment>61102</comment>
        <translation>Impossible de lire %1&#xa0;: c’est un périphérique, un tube ou un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is too large.</source>
        <comment>61103</comment>
        <translation>Impossible de lire %1&#xa0;: il est trop volumineux.</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <comment>61110</comment>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <comment>61111</comment>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer %1 could not print. Check that it is ready, then try again.</source>
        <comment>61112</comment>
        <translation>L’imprimante %1 n’a pas pu imprimer. Vérifiez qu’elle est prête, puis réessayez.</translation>
    </message>
    <message>
        <source>Page too big to fit</source>
        <comment>61120</comment>
        <translation>Page trop grande pour tenir</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <comment>61121</comment>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <comment>61140</comment>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>61141</comment>
        <translation>Fichiers vCard (*.vcf)</translation>
    </message>
    <message>
        <source>vCard 4.0 files (*.vcf)</source>
        <comment>61142</comment>
        <translation>Fichiers vCard 4.0 (*.vcf)</translation>
    </message>
    <message>
        <source>Imported from %1:</source>
        <comment>61143</comment>
        <translation>Importé de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Diary events: %1, repeating: %2</source>
        <comment>61144</comment>
        <translation>Événements&#xa0;: %1, répétitifs&#xa0;: %2</translation>
    </message>
    <message>
        <source>Repeating events the planner cannot repeat: %1, added as single events: %2</source>
        <comment>61145</comment>
        <translation>Événements répétés que l’organiseur ne sait pas répéter&#xa0;: %1, ajoutés comme événements uniques&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reminders: %1</source>
        <comment>61146</comment>
        <translation>Rappels&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tasks: %1</source>
        <comment>61147</comment>
        <translation>Tâches&#xa0;: %1</translation>
    </message>
    <message>
        <source>Addresses: %1</source>
        <comment>61148</comment>
        <translation>Adresses&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not carried:</source>
        <comment>61149</comment>
        <translation>Non repris&#xa0;:</translation>
    </message>
    <message>
        <source>Events and dates outside the years 1980 to 2030: %1</source>
        <comment>61150</comment>
        <translation>Événements et dates en dehors des années 1980 à 2030&#xa0;: %1</translation>
    </message>
    <message>
        <source>Alarms (an event keeps one display alarm before its start): %1</source>
        <comment>61151</comment>
        <translation>Alarmes (un événement garde une seule alarme affichée avant son début)&#xa0;: %1</translation>
    </message>
    <message>
        <source>%2 properties: %1</source>
        <comment>61152</comment>
        <translation>Propriétés %2&#xa0;: %1</translation>
    </message>
    <message>
        <source>Photos: %1</source>
        <comment>61153</comment>
        <translation>Photos&#xa0;: %1</translation>
    </message>
    <message>
        <source>%2 entries: %1</source>
        <comment>61154</comment>
        <translation>Entrées %2&#xa0;: %1</translation>
    </message>
    <message>
        <source>Times of day of task due dates (a task keeps the day): %1</source>
        <comment>61155</comment>
        <translation>Heures des échéances de tâches (une tâche garde le jour)&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2
Nothing was imported.</source>
        <comment>61156</comment>
        <translation>%1 ne peut pas être importé&#xa0;: %2
Rien n’a été importé.</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <comment>61157</comment>
        <translation>ce n’est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <source>it is not a vCard file.</source>
        <comment>61158</comment>
        <translation>ce n’est pas un fichier vCard.</translation>
    </message>
    <message>
        <source>a line is damaged (%1).</source>
        <comment>61159</comment>
        <translation>une ligne est endommagée (%1).</translation>
    </message>
    <message>
        <source>it holds more entries than the planner can take.</source>
        <comment>61161</comment>
        <translation>il contient plus d’entrées que l’organiseur ne peut en prendre.</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <comment>61162</comment>
        <translation>Lieu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Times in time zones this computer does not know (read as wall-clock times): %1</source>
        <comment>61164</comment>
        <translation>Heures dans des fuseaux horaires que cet ordinateur ne connaît pas (lues comme heures locales)&#xa0;: %1</translation>
    </message>
    <message>
        <source>a card is not closed.</source>
        <comment>61165</comment>
        <translation>une fiche n’est pas fermée.</translation>
    </message>
    <message>
        <source>line %1 cannot be read.</source>
        <comment>61166</comment>
        <translation>la ligne %1 est illisible.</translation>
    </message>
    <message>
        <source>it is not an iCalendar (.ics), vCard (.vcf) or address text (.csv, .txt) file.</source>
        <comment>61167</comment>
        <translation>ce n’est pas un fichier iCalendar (.ics), vCard (.vcf) ou texte d’adresses (.csv, .txt).</translation>
    </message>
    <message>
        <source>other</source>
        <comment>61168</comment>
        <translation>autre</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>61170</comment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>61171</comment>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <comment>61172</comment>
        <translation>Insérer %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <comment>61173</comment>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>61174</comment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <comment>61175</comment>
        <translation>Couper %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <comment>61176</comment>
        <translation>Coller %1</translation>
    </message>
    <message>
        <source>Event</source>
        <comment>61177</comment>
        <translation>l’événement</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>61178</comment>
        <translation>la tâche</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>61179</comment>
        <translation>l’adresse</translation>
    </message>
    <message>
        <source>Snooze Reminder</source>
        <comment>61180</comment>
        <translation>Reporter le rappel</translation>
    </message>
    <message>
        <source>Dismiss Reminders</source>
        <comment>61181</comment>
        <translation>Ignorer les rappels</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Diary Theme not found. You may need to install this Diary Theme on your computer.</source>
        <comment>61191</comment>
        <translation>Thème d’agenda «&#xa0;%1&#xa0;» introuvable. Vous devrez peut-être installer ce thème d’agenda sur votre ordinateur.</translation>
    </message>
    <message>
        <source>* imported item *</source>
        <comment>61204</comment>
        <translation>* élément importé *</translation>
    </message>
    <message>
        <source>at</source>
        <comment>61205</comment>
        <translation>chez</translation>
    </message>
    <message>
        <source>Works at</source>
        <comment>61206</comment>
        <translation>Travaille chez</translation>
    </message>
    <message>
        <source>Contact: </source>
        <comment>61207</comment>
        <translation>Contact&#xa0;: </translation>
    </message>
    <message>
        <source>The planner file on disk has not been changed. To keep your work, choose Save As on the File menu and save the planner in another folder or on another disk.</source>
        <comment>61210</comment>
        <translation>Le fichier d’organiseur sur le disque n’a pas été modifié. Pour garder votre travail, choisissez Enregistrer sous dans le menu Fichier et enregistrez l’organiseur dans un autre dossier ou sur un autre disque.</translation>
    </message>
    <message>
        <source>Zemrik Tessarine did not close properly. Changes to %1 were kept at %2 but never saved.

Do you want to restore them? If not, they are kept with the planner&apos;s backups (Revert to Backup on the File menu).</source>
        <comment>61211</comment>
        <translation>Zemrik Tessarine ne s’est pas fermé correctement. Les modifications de %1 ont été gardées dans %2 mais jamais enregistrées.

Voulez-vous les restaurer&#x202f;? Sinon, elles sont gardées avec les sauvegardes de l’organiseur (Revenir à une sauvegarde dans le menu Fichier).</translation>
    </message>
    <message>
        <source>No earlier versions of %1 have been kept yet. A backup is kept each time you save the planner.</source>
        <comment>61212</comment>
        <translation>Aucune version antérieure de %1 n’a encore été gardée. Une sauvegarde est gardée à chaque enregistrement de l’organiseur.</translation>
    </message>
    <message>
        <source>The kept changes could not be read and have been discarded.</source>
        <comment>61213</comment>
        <translation>Les modifications gardées sont illisibles et ont été abandonnées.</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <comment>61214</comment>
        <translation>%1 trouvé(s).</translation>
    </message>
    <message>
        <source>No diary event, task or address holds &quot;%1&quot;.</source>
        <comment>61215</comment>
        <translation>Aucun événement, aucune tâche ni aucune adresse ne contient «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>(no due date)</source>
        <comment>61216</comment>
        <translation>(sans échéance)</translation>
    </message>
    <message>
        <source>Entries and lines too damaged to read: %1</source>
        <comment>61220</comment>
        <translation>Entrées et lignes trop endommagées pour être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Repeat rules too fine to follow to their end, followed part of the way: %1</source>
        <comment>61221</comment>
        <translation>Règles de répétition trop fines pour être suivies jusqu’au bout, suivies en partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Already in the planner, updated: %1</source>
        <comment>61222</comment>
        <translation>Déjà dans l’organiseur, mis à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Already in the planner, unchanged: %1</source>
        <comment>61223</comment>
        <translation>Déjà dans l’organiseur, inchangés&#xa0;: %1</translation>
    </message>
    <message>
        <source>the import was cancelled.</source>
        <comment>61224</comment>
        <translation>l’importation a été annulée.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <comment>61225</comment>
        <translation>Importation de %1...</translation>
    </message>
    <message>
        <source>Columns as %1 writes them</source>
        <comment>61250</comment>
        <translation>Colonnes telles que %1 les écrit</translation>
    </message>
    <message>
        <source>its first line names no column of an address book this planner knows.</source>
        <comment>61251</comment>
        <translation>sa première ligne ne nomme aucune colonne d’un carnet d’adresses que cet organiseur connaît.</translation>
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
        <translation>Impossible d’écrire dans %1&#xa0;: son dossier n’existe pas.</translation>
    </message>
    <message>
        <source>To keep your work, choose Save As on the File menu and save the planner in another folder or on another disk.</source>
        <comment>61311</comment>
        <translation>Pour garder votre travail, choisissez Enregistrer sous dans le menu Fichier et enregistrez l’organiseur dans un autre dossier ou sur un autre disque.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it holds more entries than the planner can take.</source>
        <comment>61312</comment>
        <translation>Impossible de lire %1&#xa0;: il contient plus d’entrées que l’organiseur ne peut en prendre.</translation>
    </message>
    <message>
        <source>This event repeats. Delete only this occurrence, this and the following occurrences, or the whole series?</source>
        <comment>61340</comment>
        <translation>Cet événement se répète. Supprimer seulement cette occurrence, celle-ci et les suivantes, ou toute la série&#x202f;?</translation>
    </message>
    <message>
        <source>This event repeats. Cut only this occurrence, this and the following occurrences, or the whole series?</source>
        <comment>61341</comment>
        <translation>Cet événement se répète. Couper seulement cette occurrence, celle-ci et les suivantes, ou toute la série&#x202f;?</translation>
    </message>
    <message>
        <source>This event repeats. Change only this occurrence, this and the following occurrences, or the whole series?</source>
        <comment>61342</comment>
        <translation>Cet événement se répète. Modifier seulement cette occurrence, celle-ci et les suivantes, ou toute la série&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;This occurrence</source>
        <comment>61343</comment>
        <translation>&amp;Cette occurrence</translation>
    </message>
    <message>
        <source>This and &amp;following</source>
        <comment>61344</comment>
        <translation>Celle-ci et les &amp;suivantes</translation>
    </message>
    <message>
        <source>The whole &amp;series</source>
        <comment>61345</comment>
        <translation>&amp;Toute la série</translation>
    </message>
    <message>
        <source>This is not a date the planner can read.</source>
        <comment>61346</comment>
        <translation>L’organiseur ne sait pas lire cette date.</translation>
    </message>
    <message>
        <source>Type a date between 1 January 1980 and 31 December 2030.</source>
        <comment>61347</comment>
        <translation>Tapez une date entre le 1er janvier 1980 et le 31 décembre 2030.</translation>
    </message>
    <message>
        <source>The event ends at %1, before it starts at %2. When does it end?</source>
        <comment>61348</comment>
        <translation>L’événement se termine à %1, avant son début à %2. Quand se termine-t-il&#x202f;?</translation>
    </message>
    <message>
        <source>Ends the &amp;next day</source>
        <comment>61349</comment>
        <translation>Se termine le &amp;lendemain</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <comment>61350</comment>
        <translation>Se termine à %1</translation>
    </message>
    <message>
        <source>&amp;Change the time</source>
        <comment>61351</comment>
        <translation>&amp;Changer l’heure</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>61370</comment>
        <translation>échéance aujourd’hui</translation>
    </message>
    <message>
        <source>The contact card on the Clipboard cannot be pasted: %1</source>
        <comment>61400</comment>
        <translation>La fiche de contact du Presse-papiers ne peut pas être collée&#xa0;: %1</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <comment>61420</comment>
        <translation>+%1 autres</translation>
    </message>
    <message>
        <source>Page %1</source>
        <comment>61421</comment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>+%1 more lines</source>
        <comment>61422</comment>
        <translation>+%1 lignes de plus</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>61423</comment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>61440</comment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Full address</source>
        <comment>61448</comment>
        <translation>Adresses complètes</translation>
    </message>
    <message>
        <source>Compact address</source>
        <comment>61449</comment>
        <translation>Adresses abrégées</translation>
    </message>
    <message>
        <source>Telephone list</source>
        <comment>61450</comment>
        <translation>Liste téléphonique</translation>
    </message>
    <message>
        <source>Single page</source>
        <comment>61451</comment>
        <translation>Page unique</translation>
    </message>
    <message>
        <source>Daily list</source>
        <comment>61452</comment>
        <translation>Liste quotidienne</translation>
    </message>
    <message>
        <source>One day</source>
        <comment>61453</comment>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Five day</source>
        <comment>61454</comment>
        <translation>Cinq jours</translation>
    </message>
    <message>
        <source>Seven day</source>
        <comment>61455</comment>
        <translation>Sept jours</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <comment>61464</comment>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Reminder...</source>
        <comment>61468</comment>
        <translation>Rappel...</translation>
    </message>
    <message>
        <source>No default printer selected. Please add a printer to your system and try again.</source>
        <comment>61471</comment>
        <translation>Aucune imprimante par défaut n’est choisie. Ajoutez une imprimante à votre système, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 reminders while you were away</source>
        <comment>61500</comment>
        <translation>%1 rappels pendant votre absence</translation>
    </message>
    <message>
        <source>Snooze %1 %2</source>
        <comment>61501</comment>
        <translation>Reporter de %1 %2</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>61502</comment>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>61503</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>61504</comment>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>&amp;Open Tessarine</source>
        <comment>61505</comment>
        <translation>&amp;Ouvrir Tessarine</translation>
    </message>
    <message>
        <source>&amp;New Event</source>
        <comment>61506</comment>
        <translation>&amp;Nouvel événement</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Agenda</source>
        <comment>61507</comment>
        <translation>&amp;Programme du jour</translation>
    </message>
    <message>
        <source>&amp;Snooze All</source>
        <comment>61508</comment>
        <translation>Tout &amp;reporter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>61509</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Start with the &amp;Desktop</source>
        <comment>61510</comment>
        <translation>Démarrer avec la &amp;session</translation>
    </message>
    <message>
        <source>Keep Tessarine running when its window is closed, so that reminders still ring?</source>
        <comment>61511</comment>
        <translation>Laisser Tessarine en marche quand sa fenêtre est fermée, pour que les rappels sonnent toujours&#x202f;?</translation>
    </message>
    <message>
        <source>Tessarine keeps running, so that reminders still ring. To get its window back, start Tessarine again.</source>
        <comment>61512</comment>
        <translation>Tessarine reste en marche pour que les rappels sonnent toujours. Pour retrouver sa fenêtre, lancez de nouveau Tessarine.</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <comment>61513</comment>
        <translation>Rien de prévu aujourd’hui</translation>
    </message>
    <message>
        <source>Zemrik Tessarine: next reminder %1</source>
        <comment>61514</comment>
        <translation>Zemrik Tessarine&#xa0;: prochain rappel %1</translation>
    </message>
    <message>
        <source>Sections</source>
        <comment>61540</comment>
        <translation>Sections</translation>
    </message>
    <message>
        <source>today</source>
        <comment>61541</comment>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>overdue</source>
        <comment>61542</comment>
        <translation>en retard</translation>
    </message>
    <message>
        <source>has a reminder</source>
        <comment>61543</comment>
        <translation>a un rappel</translation>
    </message>
    <message>
        <source>has events</source>
        <comment>61544</comment>
        <translation>a des événements</translation>
    </message>
    <message>
        <source>completed</source>
        <comment>61545</comment>
        <translation>terminée</translation>
    </message>
    <message>
        <source>Month calendar</source>
        <comment>61546</comment>
        <translation>Calendrier mensuel</translation>
    </message>
    <message>
        <source>marked</source>
        <comment>61547</comment>
        <translation>marquée</translation>
    </message>
    <message>
        <source>%1 (this planner&apos;s version: both sides changed it)</source>
        <comment>61570</comment>
        <translation>%1 (version de cet organiseur&#xa0;: modifiée des deux côtés)</translation>
    </message>
    <message>
        <source>Sent %1 new, %2 changed, %3 deleted; received %4 new, %5 changed, %6 deleted.</source>
        <comment>61571</comment>
        <translation>Envoyés&#xa0;: %1 nouveaux, %2 modifiés, %3 supprimés&#x202f;; reçus&#xa0;: %4 nouveaux, %5 modifiés, %6 supprimés.</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <comment>61572</comment>
        <translation>Modifiés des deux côtés, les deux versions gardées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server&apos;s copy holds more than the planner can: your change stays here only: %1</source>
        <comment>61573</comment>
        <translation>La copie du serveur contient plus que l’organiseur ne peut en garder&#x202f;; votre modification reste seulement ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server listed the calendar as empty: nothing was deleted here.</source>
        <comment>61574</comment>
        <translation>Le serveur a présenté le calendrier comme vide&#xa0;: rien n’a été supprimé ici.</translation>
    </message>
    <message>
        <source>The server holds another entry where %1 belongs. Nothing was changed.</source>
        <comment>61575</comment>
        <translation>Le serveur contient une autre entrée là où %1 doit aller. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The server keeps changing the entry %1. Sync again later.</source>
        <comment>61576</comment>
        <translation>Le serveur ne cesse de modifier l’entrée %1. Synchronisez de nouveau plus tard.</translation>
    </message>
    <message>
        <source>The server&apos;s answer cannot be read (%1). Nothing was changed; try again later.</source>
        <comment>61577</comment>
        <translation>La réponse du serveur est illisible (%1). Rien n’a été modifié&#x202f;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server refused the user name or password (401). Check them and try again.</source>
        <comment>61578</comment>
        <translation>Le serveur a refusé le nom d’utilisateur ou le mot de passe (401). Vérifiez-les, puis réessayez.</translation>
    </message>
    <message>
        <source>The server does not let this account do that (403). Check the account&apos;s rights on the server.</source>
        <comment>61579</comment>
        <translation>Le serveur ne permet pas à ce compte de faire cela (403). Vérifiez les droits du compte sur le serveur.</translation>
    </message>
    <message>
        <source>The server has no collection at this address (404). Check the address.</source>
        <comment>61580</comment>
        <translation>Le serveur n’a aucune collection à cette adresse (404). Vérifiez l’adresse.</translation>
    </message>
    <message>
        <source>Another program changed the entry at the same time (412). Sync again.</source>
        <comment>61581</comment>
        <translation>Un autre programme a modifié l’entrée au même moment (412). Synchronisez de nouveau.</translation>
    </message>
    <message>
        <source>The server has no room left (507). Free space on the server, then sync again.</source>
        <comment>61582</comment>
        <translation>Le serveur n’a plus de place (507). Libérez de l’espace sur le serveur, puis synchronisez de nouveau.</translation>
    </message>
    <message>
        <source>The server failed (%1). Nothing was changed; try again later.</source>
        <comment>61583</comment>
        <translation>Le serveur a échoué (%1). Rien n’a été modifié&#x202f;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server refused the request (%1).</source>
        <comment>61584</comment>
        <translation>Le serveur a refusé la requête (%1).</translation>
    </message>
    <message>
        <source>The server cannot be reached: %1. Nothing was changed; check the address and the network, then try again.</source>
        <comment>61585</comment>
        <translation>Le serveur est injoignable&#xa0;: %1. Rien n’a été modifié&#x202f;; vérifiez l’adresse et le réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>The server did not give the entry %1. Nothing was changed; try again later.</source>
        <comment>61586</comment>
        <translation>Le serveur n’a pas fourni l’entrée %1. Rien n’a été modifié&#x202f;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>the server&apos;s address must use https (plain http only on this machine)</source>
        <comment>61587</comment>
        <translation>l’adresse du serveur doit utiliser https (http simple seulement sur cette machine)</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <comment>61588</comment>
        <translation>la réponse du serveur est trop volumineuse</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <comment>61589</comment>
        <translation>le serveur n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>The server sends the account to another server (%1); enter that address instead.</source>
        <comment>61590</comment>
        <translation>Le serveur renvoie le compte vers un autre serveur (%1)&#x202f;; saisissez plutôt cette adresse.</translation>
    </message>
    <message>
        <source>The server redirects too often.</source>
        <comment>61591</comment>
        <translation>Le serveur redirige trop souvent.</translation>
    </message>
    <message>
        <source>The server shows no account at this address. Enter the address of the account&apos;s calendar or of the server&apos;s root.</source>
        <comment>61592</comment>
        <translation>Le serveur n’indique aucun compte à cette adresse. Saisissez l’adresse du calendrier du compte ou de la racine du serveur.</translation>
    </message>
    <message>
        <source>The account has these collections:</source>
        <comment>61593</comment>
        <translation>Le compte contient ces collections&#xa0;:</translation>
    </message>
    <message>
        <source>the server&apos;s answer was cut short</source>
        <comment>61594</comment>
        <translation>la réponse du serveur a été tronquée</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <comment>61697</comment>
        <translation>Impossible d’ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <comment>61698</comment>
        <translation>Impossible d’enregistrer le document.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <comment>61699</comment>
        <translation>Enregistrer les modifications de %1&#x202f;?</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <comment>61705</comment>
        <translation>La commande a échoué.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>61712</comment>
        <translation>Saisissez un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <comment>61714</comment>
        <translation>Saisissez un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61824</comment>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <comment>61825</comment>
        <translation>%1
Fichier introuvable.
Vérifiez que le chemin et le nom de fichier donnés sont corrects.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <comment>61826</comment>
        <translation>Le disque de destination est plein.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <comment>61827</comment>
        <translation>Impossible de lire %1&#xa0;: il est ouvert par quelqu’un d’autre.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <comment>61828</comment>
        <translation>Impossible d’écrire dans %1&#xa0;: il est en lecture seule ou ouvert par quelqu’un d’autre.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reading %1.</source>
        <comment>61829</comment>
        <translation>Une erreur inattendue s’est produite à la lecture de %1.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while writing %1.</source>
        <comment>61830</comment>
        <translation>Une erreur inattendue s’est produite à l’écriture de %1.</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>62000</comment>
        <translation>Semaine %1</translation>
    </message>
    <message>
        <source>This planner&apos;s version: both sides changed it.</source>
        <comment>62200</comment>
        <translation>Version de cet organiseur&#xa0;: modifiée des deux côtés.</translation>
    </message>
    <message>
        <source>--sync needs the collection&apos;s URL and a planner file; see --help</source>
        <comment>62201</comment>
        <translation>--sync demande l’URL de la collection et un fichier d’organiseur&#x202f;; voir --help</translation>
    </message>
    <message>
        <source>--sync needs an https URL (plain http only to this machine): %1</source>
        <comment>62202</comment>
        <translation>--sync demande une URL https (http simple seulement vers cette machine)&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no calendar or address book at %1.</source>
        <comment>62203</comment>
        <translation>Il n’y a aucun calendrier ni carnet d’adresses à %1.</translation>
    </message>
    <message>
        <source>the answer declares a document type</source>
        <comment>62204</comment>
        <translation>la réponse déclare un type de document</translation>
    </message>
    <message>
        <source>a value is too long</source>
        <comment>62205</comment>
        <translation>une valeur est trop longue</translation>
    </message>
    <message>
        <source>the answer was cut short</source>
        <comment>62206</comment>
        <translation>la réponse a été tronquée</translation>
    </message>
    <message>
        <source>the answer is not well-formed XML: %1</source>
        <comment>62207</comment>
        <translation>la réponse n’est pas du XML bien formé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <comment>62208</comment>
        <translation>la réponse n’est pas un multistatus WebDAV</translation>
    </message>
    <message>
        <source>the answer nests too deep</source>
        <comment>62209</comment>
        <translation>la réponse est imbriquée trop profondément</translation>
    </message>
    <message>
        <source>the answer lists too many resources</source>
        <comment>62210</comment>
        <translation>la réponse liste trop de ressources</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <comment>62211</comment>
        <translation>la réponse est trop volumineuse</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring (Secret Service) did not answer (%1), so the password was not kept. Start the keyring, for example GNOME Keyring, and try again; the planner never keeps passwords anywhere else.</source>
        <comment>62300</comment>
        <translation>Le trousseau de clés du bureau (Secret Service) n’a pas répondu (%1)&#xa0;: le mot de passe n’a donc pas été gardé. Lancez le trousseau, par exemple GNOME Keyring, et réessayez&#x202f;; l’organiseur ne garde jamais de mots de passe ailleurs.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring refused the password. Unlock the keyring and try again.</source>
        <comment>62301</comment>
        <translation>Le trousseau de clés du bureau a refusé le mot de passe. Déverrouillez le trousseau et réessayez.</translation>
    </message>
    <message>
        <source>The server answers: %1 calendars and %2 address books.</source>
        <comment>62302</comment>
        <translation>Le serveur répond&#xa0;: %1 calendriers et %2 carnets d’adresses.</translation>
    </message>
    <message>
        <source>Save the planner before syncing it: a sync keeps what it knows beside the planner file.</source>
        <comment>62303</comment>
        <translation>Enregistrez l’organiseur avant de le synchroniser&#xa0;: une synchronisation garde ce qu’elle sait à côté du fichier d’organiseur.</translation>
    </message>
    <message>
        <source>No account has a calendar or address book chosen. Choose one in File &gt; Accounts.</source>
        <comment>62304</comment>
        <translation>Aucun compte n’a de calendrier ni de carnet d’adresses choisi. Choisissez-en un dans Fichier &gt; Comptes.</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <comment>62305</comment>
        <translation>Synchronisation...</translation>
    </message>
    <message>
        <source>Synced at %1</source>
        <comment>62306</comment>
        <translation>Synchronisé à %1</translation>
    </message>
    <message>
        <source>Sync with %1 failed: %2</source>
        <comment>62307</comment>
        <translation>La synchronisation avec %1 a échoué&#xa0;: %2</translation>
    </message>
</context>
</TS>
