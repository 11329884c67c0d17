<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Tessarine</source>
        <translation>Acerca de Tessarine</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;br&gt;A personal planner.&lt;br&gt;Copyright © Zemrik International</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Versión %2&lt;br&gt;Una agenda personal.&lt;br&gt;Copyright © Zemrik International</translation>
    </message>
</context>
<context>
    <name>CAccountsDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Sync when the planner is &amp;opened</source>
        <translation>Sincronizar al a&amp;brir la agenda</translation>
    </message>
    <message>
        <source>Sync when the planner is sa&amp;ved</source>
        <translation>Sincronizar al &amp;guardar la agenda</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Server &amp;URL:</source>
        <translation>&amp;URL del servidor:</translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Contra&amp;seña:</translation>
    </message>
    <message>
        <source>&amp;Calendar for the diary and tasks:</source>
        <translation>Calen&amp;dario para el diario y las tareas:</translation>
    </message>
    <message>
        <source>Address &amp;book for the addresses:</source>
        <translation>&amp;Libreta de direcciones para las direcciones:</translation>
    </message>
    <message>
        <source>Sync &amp;every (minutes):</source>
        <translation>Sincronizar cada (&amp;minutos):</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Enter an https address. Plain http is refused except to this machine: the password would cross the network readable by anyone.</source>
        <translation>Escriba una dirección https. Se rechaza http sin cifrar salvo hacia este equipo: la contraseña cruzaría la red legible para cualquiera.</translation>
    </message>
</context>
<context>
    <name>CAddressDetailsPage</name>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Capitalise &amp;words as you type</source>
        <translation>&amp;Poner mayúscula inicial al escribir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>CCalendarRangePanel</name>
    <message>
        <source>month(s)</source>
        <translation>mes(es)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>año(s)</translation>
    </message>
</context>
<context>
    <name>CDateRangePanel</name>
    <message>
        <source>This &amp;year</source>
        <translation>Este &amp;año</translation>
    </message>
    <message>
        <source>f&amp;or</source>
        <translation>d&amp;urante</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>Print Diary &amp;Theme events</source>
        <translation>Imprimir eventos del &amp;tema del diario</translation>
    </message>
    <message>
        <source>Selecte&amp;d day</source>
        <translation>Día se&amp;leccionado</translation>
    </message>
</context>
<context>
    <name>CDiaryRangePanel</name>
    <message>
        <source>day(s)</source>
        <translation>día(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semana(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mes(es)</translation>
    </message>
</context>
<context>
    <name>CEventDetailsPage</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Inicio:</translation>
    </message>
    <message>
        <source>&amp;at</source>
        <translation>a &amp;las</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fin:</translation>
    </message>
    <message>
        <source>a&amp;t</source>
        <translation>a la&amp;s</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
</context>
<context>
    <name>CEventReminderPage</name>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&amp;No reminder</source>
        <translation>&amp;Sin aviso</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>&amp;Avisarme</translation>
    </message>
    <message>
        <source>in advance</source>
        <translation>antes</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto(s)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>hora(s)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>día(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semana(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mes(es)</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>S&amp;onido:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Detalles:</translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation>Aviso:</translation>
    </message>
</context>
<context>
    <name>CEventRepeatPage</name>
    <message>
        <source>Repeat</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>&amp;No repeat</source>
        <translation>&amp;Sin repetición</translation>
    </message>
    <message>
        <source>&amp;Repeat every</source>
        <translation>&amp;Repetir cada</translation>
    </message>
    <message>
        <source>Repeat &amp;until:</source>
        <translation>Repetir &amp;hasta:</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>día(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semana(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mes(es)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>año(s)</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Detalles:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation>Fechas:</translation>
    </message>
</context>
<context>
    <name>CFindDialog</name>
    <message>
        <source>Include diary &amp;theme and holiday entries</source>
        <translation>Incluir las entradas de temas del diario y &amp;festivos</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Ir a</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Texto a buscar:</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Date or name</source>
        <translation>Fecha o nombre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>CFortuneCookieDialog</name>
    <message>
        <source>Fortune Cookies</source>
        <translation>Galletas de la fortuna</translation>
    </message>
    <message>
        <source>&amp;Show Fortune Cookie on startup</source>
        <translation>&amp;Mostrar una galleta de la fortuna al iniciar</translation>
    </message>
    <message>
        <source>&amp;Next Cookie</source>
        <translation>&amp;Siguiente galleta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Welcome to Zemrik Tessarine</source>
        <translation>Le damos la bienvenida a Zemrik Tessarine</translation>
    </message>
</context>
<context>
    <name>CGoToDateDialog</name>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation>Ir a la fecha</translation>
    </message>
</context>
<context>
    <name>CGoToSupplementDialog</name>
    <message>
        <source>Go To</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Go to Supplement</source>
        <translation>Ir al suplemento</translation>
    </message>
    <message>
        <source>&amp;Supplements in use:</source>
        <translation>&amp;Suplementos en uso:</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Every section</source>
        <translation>Todas las secciones</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go to the next and the previous section. Shift+F10 or the Menu key opens the menu of the selected line. Insert adds an entry to the section shown.</source>
        <translation>Tab y Mayús+Tab llevan a la sección siguiente y a la anterior. Mayús+F10 o la tecla Menú abren el menú de la línea seleccionada. Insert añade una entrada a la sección que se muestra.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Up and Down step through the lines of the selected day and on to the days before and after it; Left and Right go to the facing day. Enter opens the selected line, Delete removes it, Alt+Enter shows its properties.</source>
        <translation>Arriba y Abajo recorren las líneas del día seleccionado y siguen por los días anteriores y posteriores; Izquierda y Derecha llevan al día de la página opuesta. Intro abre la línea seleccionada, Supr la elimina y Alt+Intro muestra sus propiedades.</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Up and Down select the task before or after; Space ticks or unticks the selected task.</source>
        <translation>Arriba y Abajo seleccionan la tarea anterior o la siguiente; Espacio marca o desmarca la tarea seleccionada.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Up and Down select the address before or after, turning the pages; a letter goes to its page of the index; Enter opens the selected address.</source>
        <translation>Arriba y Abajo seleccionan la dirección anterior o la siguiente y pasan las páginas; una letra lleva a su página del índice; Intro abre la dirección seleccionada.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>The arrow keys move the framed day by a day or a week; Page Up and Page Down turn the pages; Enter opens the framed day in the Diary.</source>
        <translation>Las teclas de flecha mueven el día enmarcado un día o una semana; Re Pág y Av Pág pasan las páginas; Intro abre el día enmarcado en el Diario.</translation>
    </message>
    <message>
        <source>Supplements</source>
        <translation>Suplementos</translation>
    </message>
    <message>
        <source>Page Up and Page Down turn the pages, Home and End go to the first and last pages, as in every section.</source>
        <translation>Re Pág y Av Pág pasan las páginas; Inicio y Fin llevan a la primera y a la última página, como en todas las secciones.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>These keys work anywhere in the planner&apos;s window.</source>
        <translation>Estas teclas funcionan en cualquier parte de la ventana de la agenda.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Keys in each section</source>
        <translation>Teclas de cada sección</translation>
    </message>
    <message>
        <source>Tessarine Help</source>
        <translation>Ayuda de Tessarine</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message>
        <source>Search: %1</source>
        <translation>Búsqueda: %1</translation>
    </message>
    <message>
        <source>No page holds all these words.</source>
        <translation>Ninguna página contiene todas estas palabras.</translation>
    </message>
</context>
<context>
    <name>CInsertDiaryThemeDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Insert Diary Theme</source>
        <translation>Insertar tema del diario</translation>
    </message>
    <message>
        <source>&amp;Selected Diary Theme:</source>
        <translation>&amp;Tema del diario seleccionado:</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Festivos:</translation>
    </message>
</context>
<context>
    <name>CInsertSupplementsDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>Quitar &amp;todos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Insert Supplements</source>
        <translation>Insertar suplementos</translation>
    </message>
    <message>
        <source>Available &amp;Supplements:</source>
        <translation>&amp;Suplementos disponibles:</translation>
    </message>
    <message>
        <source>Supplements in &amp;use:</source>
        <translation>Suplementos en &amp;uso:</translation>
    </message>
</context>
<context>
    <name>CItemPropertySheet</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CLargeAddressPage</name>
    <message>
        <source>Mar&amp;ked</source>
        <translation>Marc&amp;ada</translation>
    </message>
    <message>
        <source>Mr</source>
        <translation>Sr.</translation>
    </message>
    <message>
        <source>Mrs</source>
        <translation>Sra.</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Srta.</translation>
    </message>
    <message>
        <source>Ms</source>
        <translation>Dña.</translation>
    </message>
    <message>
        <source>Mr &amp; Mrs</source>
        <translation>Sr. y Sra.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Tratamiento:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Compan&amp;y:</source>
        <translation>&amp;Empresa:</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Cargo:</translation>
    </message>
    <message>
        <source>Show &amp;as:</source>
        <translation>Mo&amp;strar como:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otas:</translation>
    </message>
</context>
<context>
    <name>CPrintLayoutDialog</name>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>&amp;Wide page format</source>
        <translation>Formato de página &amp;ancho</translation>
    </message>
    <message>
        <source>Separate &amp;list pages</source>
        <translation>Páginas de &amp;lista aparte</translation>
    </message>
    <message>
        <source>Page &amp;numbers and date</source>
        <translation>&amp;Números de página y fecha</translation>
    </message>
    <message>
        <source>&amp;Continue full days on a further page</source>
        <translation>&amp;Continuar los días llenos en otra página</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print Layout - </source>
        <translation>Diseño de página - </translation>
    </message>
    <message>
        <source>&amp;Page format:</source>
        <translation>&amp;Formato de página:</translation>
    </message>
    <message>
        <source>&amp;Font size:</source>
        <translation>&amp;Tamaño de letra:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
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
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Primera página</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>CPrintRangePanel</name>
    <message>
        <source>&amp;All addresses</source>
        <translation>&amp;Todas las direcciones</translation>
    </message>
    <message>
        <source>&amp;Marked addresses</source>
        <translation>Direcciones &amp;marcadas</translation>
    </message>
    <message>
        <source>&amp;Unmarked addresses</source>
        <translation>Direcciones si&amp;n marcar</translation>
    </message>
    <message>
        <source>Selecte&amp;d address</source>
        <translation>Dirección se&amp;leccionada</translation>
    </message>
    <message>
        <source>&amp;All tasks</source>
        <translation>&amp;Todas las tareas</translation>
    </message>
    <message>
        <source>&amp;Uncompleted tasks</source>
        <translation>Tareas &amp;no completadas</translation>
    </message>
    <message>
        <source>&amp;Completed tasks</source>
        <translation>Tareas &amp;completadas</translation>
    </message>
    <message>
        <source>&amp;Overdue tasks</source>
        <translation>Tareas &amp;atrasadas</translation>
    </message>
</context>
<context>
    <name>CPrintSectionDialog</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Layout...</source>
        <translation>Dis&amp;eño...</translation>
    </message>
    <message>
        <source>P&amp;rinter...</source>
        <translation>Im&amp;presora...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Section:</source>
        <translation>&amp;Sección:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Intervalo de impresión</translation>
    </message>
</context>
<context>
    <name>CReminderAlarmDialog</name>
    <message>
        <source>Snooze &amp;delay:</source>
        <translation>&amp;Retraso:</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posponer</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto(s)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>hora(s)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>día(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semana(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mes(es)</translation>
    </message>
</context>
<context>
    <name>CRevertToBackupDialog</name>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>&amp;Versions saved earlier:</source>
        <translation>&amp;Versiones guardadas antes:</translation>
    </message>
</context>
<context>
    <name>CSmallAddressPage</name>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otas:</translation>
    </message>
</context>
<context>
    <name>CSubscriptionsDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Calendar Subscriptions</source>
        <translation>Suscripciones a calendarios</translation>
    </message>
    <message>
        <source>&amp;Calendars shown in the Diary, read only:</source>
        <translation>Ca&amp;lendarios que se muestran en el Diario, de solo lectura:</translation>
    </message>
    <message>
        <source>&amp;Fetch them again every</source>
        <translation>&amp;Volver a obtenerlos cada</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Only https addresses can be subscribed to (plain http only on this computer).</source>
        <translation>Solo se puede suscribir a direcciones https (http sin cifrar solo en este equipo).</translation>
    </message>
</context>
<context>
    <name>CSupplementsRangePanel</name>
    <message>
        <source>&amp;All Supplements</source>
        <translation>&amp;Todos los suplementos</translation>
    </message>
    <message>
        <source>S&amp;upplement:</source>
        <translation>S&amp;uplemento:</translation>
    </message>
</context>
<context>
    <name>CTask</name>
    <message>
        <source>day overdue</source>
        <translation>día de retraso</translation>
    </message>
    <message>
        <source>days overdue</source>
        <translation>días de retraso</translation>
    </message>
</context>
<context>
    <name>CTaskDetailsPage</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Co&amp;mpleted</source>
        <translation>&amp;Completada</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>Due &amp;on:</source>
        <translation>&amp;Vence el:</translation>
    </message>
    <message>
        <source>&amp;Priority:</source>
        <translation>&amp;Prioridad:</translation>
    </message>
</context>
<context>
    <name>CTessarinePrinterDialog</name>
    <message>
        <source>Ready</source>
        <translation>Preparada</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>The file below</source>
        <translation>El archivo indicado abajo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>paint the main window off screen into a PNG picture and exit</source>
        <translation>dibujar la ventana principal fuera de la pantalla en una imagen PNG y salir</translation>
    </message>
    <message>
        <source>the window size for --render (default 1024x768)</source>
        <translation>el tamaño de la ventana para --render (por omisión 1024x768)</translation>
    </message>
    <message>
        <source>the section --render shows or --print-pdf prints (Calendar, Diary, Tasks,
Addresses, Supplements)</source>
        <translation>la sección que muestra --render o imprime --print-pdf (Calendario, Diario,
Tareas, Direcciones, Suplementos)</translation>
    </message>
    <message>
        <source>the diary date --render shows: YYYY-MM-DD or a date as the planner reads it</source>
        <translation>la fecha del diario que muestra --render: AAAA-MM-DD o una fecha como la lee la agenda</translation>
    </message>
    <message>
        <source>print a section (the Diary unless named) into a PDF file on A4 paper with the
print settings stored for it, and exit</source>
        <translation>imprimir una sección (el Diario si no se indica otra) en un archivo PDF en papel
A4 con los ajustes de impresión guardados para ella, y salir</translation>
    </message>
    <message>
        <source>print the diary events of the coming days, with the national holidays and diary
themes the planner shows, and the tasks due or overdue, then exit</source>
        <translation>imprimir los eventos de los próximos días, con los festivos y los temas del diario
que muestra la agenda, y las tareas que vencen o ya han vencido; después, salir</translation>
    </message>
    <message>
        <source>the agenda&apos;s first day: YYYY-MM-DD or a date as the planner reads it
(&quot;today&quot;, &quot;fri&quot;, &quot;15/3/27&quot;); today when not given</source>
        <translation>el primer día de la lista: AAAA-MM-DD o una fecha como la lee la agenda
(&quot;hoy&quot;, &quot;vie&quot;, &quot;15/3/27&quot;); hoy si no se indica</translation>
    </message>
    <message>
        <source>the number of days the agenda covers (default 7)</source>
        <translation>el número de días que abarca la lista (por omisión 7)</translation>
    </message>
    <message>
        <source>leave the national holidays and diary themes out of the agenda</source>
        <translation>dejar fuera de la lista los festivos nacionales y los temas del diario</translation>
    </message>
    <message>
        <source>add the events and to-dos of an iCalendar file, the cards of a vCard file
or the addresses of a CSV file to the planner file (the most recent one
when not given; made when it does not exist), save it and print what was
carried, then exit</source>
        <translation>añadir al archivo de agenda los eventos y las tareas de un archivo iCalendar,
las tarjetas de un archivo vCard o las direcciones de un archivo CSV (el más
reciente si no se indica; se crea si no existe), guardarlo e imprimir lo que se
ha traspasado; después, salir</translation>
    </message>
    <message>
        <source>write the diary events and tasks (FILE.ics) or the addresses (FILE.vcf,
FILE.csv) of the planner file (the most recent one when not given) as
File &gt; Export does, then exit; the planner file is only read</source>
        <translation>escribir los eventos del diario y las tareas (FILE.ics) o las direcciones
(FILE.vcf, FILE.csv) del archivo de agenda (el más reciente si no se indica) como
lo hace Archivo &gt; Exportar; después, salir; el archivo de agenda solo se lee</translation>
    </message>
    <message>
        <source>the user name --sync signs in with</source>
        <translation>el nombre de usuario con el que --sync inicia la sesión</translation>
    </message>
    <message>
        <source>read the password for --sync from the first line of standard input</source>
        <translation>leer la contraseña para --sync de la primera línea de la entrada estándar</translation>
    </message>
    <message>
        <source>print when the next reminder of the planner file (the most recent one when not
given) rings (YYYY-MM-DD HH:MM) and its event, then exit; nothing when no reminder
is set</source>
        <translation>imprimir cuándo suena (AAAA-MM-DD HH:MM) el próximo aviso del archivo de agenda
(el más reciente si no se indica) y su evento; después, salir; nada si no hay
ningún aviso programado</translation>
    </message>
    <message>
        <source>start with the window closed, the reminders ringing as desktop notifications
(as the autostart entry does at log-in)</source>
        <translation>iniciar con la ventana cerrada, con los avisos como notificaciones del escritorio
(como hace la entrada de inicio automático al iniciar la sesión)</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>mostrar este texto y salir</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; see --help</source>
        <translation>argumento inesperado «%1»; consulte --help</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Uso: </translation>
    </message>
    <message>
        <source>Zemrik Tessarine, a personal planner.

</source>
        <translation>Zemrik Tessarine, una agenda personal.

</translation>
    </message>
    <message>
        <source>the planner file (.zmt) to open</source>
        <translation>el archivo de agenda (.zmt) que se abre</translation>
    </message>
    <message>
        <source>--import takes the file to import and a planner file; see --help</source>
        <translation>--import recibe el archivo que se importa y un archivo de agenda; consulte --help</translation>
    </message>
    <message>
        <source>--export takes the file to write and a planner file; see --help</source>
        <translation>--export recibe el archivo que se escribe y un archivo de agenda; consulte --help</translation>
    </message>
    <message>
        <source>--print-pdf needs a file name</source>
        <translation>--print-pdf necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>no section is called %1</source>
        <translation>ninguna sección se llama %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>--size wants WIDTHxHEIGHT between 100 and 8192</source>
        <translation>--size requiere ANCHOxALTO entre 100 y 8192</translation>
    </message>
    <message>
        <source>--render needs a file name</source>
        <translation>--render necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 no es una fecha</translation>
    </message>
    <message>
        <source>cannot read the date &quot;%1&quot;</source>
        <translation>no se puede leer la fecha «%1»</translation>
    </message>
    <message>
        <source>the number of days must be between 1 and %1</source>
        <translation>el número de días debe estar entre 1 y %1</translation>
    </message>
    <message>
        <source>--next needs a planner file; none has been used yet</source>
        <translation>--next necesita un archivo de agenda; todavía no se ha usado ninguno</translation>
    </message>
    <message>
        <source>--import needs the file to import and the planner file to import into</source>
        <translation>--import necesita el archivo que se importa y el archivo de agenda al que se importa</translation>
    </message>
    <message>
        <source>--export needs the file to write and the planner file to export from</source>
        <translation>--export necesita el archivo que se escribe y el archivo de agenda del que se exporta</translation>
    </message>
    <message>
        <source>--export would write over the planner file it reads</source>
        <translation>--export escribiría sobre el archivo de agenda que lee</translation>
    </message>
    <message>
        <source>--export writes an iCalendar (.ics), vCard (.vcf) or address text (.csv) file</source>
        <translation>--export escribe un archivo iCalendar (.ics), vCard (.vcf) o de texto de direcciones (.csv)</translation>
    </message>
    <message>
        <source>sync the diary events and tasks (or the addresses) of the planner file (the
most recent one when not given) both ways with the CalDAV calendar (or the
CardDAV address book) at URL (https, or http on this machine only), print
what was sent and received, then exit; --sync PLANNER.zmt syncs it with
every collection of the accounts set up in File &gt; Accounts</source>
        <translation>sincronizar en ambos sentidos los eventos del diario y las tareas (o las
direcciones) del archivo de agenda (el más reciente si no se indica) con el
calendario CalDAV (o la libreta de direcciones CardDAV) de URL (https, o http solo
en este equipo), imprimir lo enviado y lo recibido; después, salir; --sync
PLANNER.zmt la sincroniza con todas las colecciones de las cuentas de Archivo &gt; Cuentas</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leaves the active object
Cancel</source>
        <translation>Sale del objeto activo
Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <source>Imports information into the current file
Import</source>
        <translation>Importa información en el archivo actual
Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Exports information from the current file
Export</source>
        <translation>Exporta información del archivo actual
Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Deletes the selected item
Delete</source>
        <translation>Elimina el elemento seleccionado
Eliminar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>Pr&amp;opiedades...</translation>
    </message>
    <message>
        <source>Shows the properties of the selected item
Properties</source>
        <translation>Muestra las propiedades del elemento seleccionado
Propiedades</translation>
    </message>
    <message>
        <source>Insert Diary Event</source>
        <translation>Insertar evento del diario</translation>
    </message>
    <message>
        <source>&amp;Diary Event...</source>
        <translation>&amp;Evento del diario...</translation>
    </message>
    <message>
        <source>Inserts a new diary event
Insert Diary Event</source>
        <translation>Inserta un evento nuevo en el diario
Insertar evento del diario</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Insertar tarea</translation>
    </message>
    <message>
        <source>&amp;Task...</source>
        <translation>&amp;Tarea...</translation>
    </message>
    <message>
        <source>Inserts a new task
Insert Task</source>
        <translation>Inserta una tarea nueva
Insertar tarea</translation>
    </message>
    <message>
        <source>Insert Address</source>
        <translation>Insertar dirección</translation>
    </message>
    <message>
        <source>&amp;Address...</source>
        <translation>&amp;Dirección...</translation>
    </message>
    <message>
        <source>Inserts a new address
Insert Address</source>
        <translation>Inserta una dirección nueva
Insertar dirección</translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation>Ir a la fecha</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>&amp;Ir a la fecha...</translation>
    </message>
    <message>
        <source>Turns the diary to a chosen date
Go to Date</source>
        <translation>Lleva el diario a la fecha elegida
Ir a la fecha</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>Turns the diary to today
Today</source>
        <translation>Lleva el diario al día de hoy
Hoy</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Calendario</translation>
    </message>
    <message>
        <source>Shows or hides the month calendar
Calendar</source>
        <translation>Muestra u oculta el calendario del mes
Calendario</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Índice de la ayuda</translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation>Índice de la a&amp;yuda</translation>
    </message>
    <message>
        <source>Opens the help
Help</source>
        <translation>Abre la ayuda
Ayuda</translation>
    </message>
    <message>
        <source>Go to Supplement</source>
        <translation>Ir al suplemento</translation>
    </message>
    <message>
        <source>Go to &amp;Supplement...</source>
        <translation>Ir al su&amp;plemento...</translation>
    </message>
    <message>
        <source>Turns to a chosen supplement
Go to Supplement</source>
        <translation>Lleva al suplemento elegido
Ir al suplemento</translation>
    </message>
    <message>
        <source>Day per Page</source>
        <translation>Día por página</translation>
    </message>
    <message>
        <source>&amp;Day per Page</source>
        <translation>&amp;Día por página</translation>
    </message>
    <message>
        <source>Shows one day on each page
Day per Page</source>
        <translation>Muestra un día en cada página
Día por página</translation>
    </message>
    <message>
        <source>Working Week to View</source>
        <translation>Semana laboral vista</translation>
    </message>
    <message>
        <source>&amp;Working Week to View</source>
        <translation>Semana &amp;laboral vista</translation>
    </message>
    <message>
        <source>Shows the working week across both pages
Working Week</source>
        <translation>Muestra la semana laboral en las dos páginas
Semana laboral</translation>
    </message>
    <message>
        <source>Week to View</source>
        <translation>Semana vista</translation>
    </message>
    <message>
        <source>Wee&amp;k to View</source>
        <translation>Semana &amp;vista</translation>
    </message>
    <message>
        <source>Shows a week across both pages
Week to View</source>
        <translation>Muestra una semana en las dos páginas
Semana vista</translation>
    </message>
    <message>
        <source>Week per Page</source>
        <translation>Semana por página</translation>
    </message>
    <message>
        <source>Week &amp;per Page</source>
        <translation>Se&amp;mana por página</translation>
    </message>
    <message>
        <source>Shows a week on each page
Week per Page</source>
        <translation>Muestra una semana en cada página
Semana por página</translation>
    </message>
    <message>
        <source>Ribbon Bar</source>
        <translation>Barra de cinta</translation>
    </message>
    <message>
        <source>&amp;Ribbon Bar</source>
        <translation>Barra de c&amp;inta</translation>
    </message>
    <message>
        <source>Shows or hides the ribbon bar
Ribbon Bar</source>
        <translation>Muestra u oculta la barra de cinta
Barra de cinta</translation>
    </message>
    <message>
        <source>Full Address</source>
        <translation>Dirección completa</translation>
    </message>
    <message>
        <source>Full &amp;Address</source>
        <translation>&amp;Dirección completa</translation>
    </message>
    <message>
        <source>Shows every address in full
Full Address</source>
        <translation>Muestra cada dirección completa
Dirección completa</translation>
    </message>
    <message>
        <source>Compact Address</source>
        <translation>Dirección compacta</translation>
    </message>
    <message>
        <source>&amp;Compact Address</source>
        <translation>Dirección c&amp;ompacta</translation>
    </message>
    <message>
        <source>Shows addresses compactly
Compact Address</source>
        <translation>Muestra las direcciones de forma compacta
Dirección compacta</translation>
    </message>
    <message>
        <source>Telephone List</source>
        <translation>Lista de teléfonos</translation>
    </message>
    <message>
        <source>&amp;Telephone List</source>
        <translation>&amp;Lista de teléfonos</translation>
    </message>
    <message>
        <source>Shows names and telephone numbers
Telephone List</source>
        <translation>Muestra los nombres y los números de teléfono
Lista de teléfonos</translation>
    </message>
    <message>
        <source>Next Supplement</source>
        <translation>Suplemento siguiente</translation>
    </message>
    <message>
        <source>Ne&amp;xt Supplement</source>
        <translation>Suplemento si&amp;guiente</translation>
    </message>
    <message>
        <source>Turns to the start of the next Supplement
Next Supplement</source>
        <translation>Lleva al principio del suplemento siguiente
Suplemento siguiente</translation>
    </message>
    <message>
        <source>Previous Supplement</source>
        <translation>Suplemento anterior</translation>
    </message>
    <message>
        <source>Pre&amp;vious Supplement</source>
        <translation>Suplemento an&amp;terior</translation>
    </message>
    <message>
        <source>Turns to the start of the previous Supplement
Previous Supplement</source>
        <translation>Lleva al principio del suplemento anterior
Suplemento anterior</translation>
    </message>
    <message>
        <source>Insert Diary Theme</source>
        <translation>Insertar tema del diario</translation>
    </message>
    <message>
        <source>Di&amp;ary Theme...</source>
        <translation>Te&amp;ma del diario...</translation>
    </message>
    <message>
        <source>Chooses diary themes and national holidays
Diary Theme</source>
        <translation>Elige los temas del diario y los festivos nacionales
Tema del diario</translation>
    </message>
    <message>
        <source>Insert Supplements</source>
        <translation>Insertar suplementos</translation>
    </message>
    <message>
        <source>&amp;Supplements...</source>
        <translation>&amp;Suplementos...</translation>
    </message>
    <message>
        <source>Chooses the supplements in the binder
Insert Supplements</source>
        <translation>Elige los suplementos del archivador
Insertar suplementos</translation>
    </message>
    <message>
        <source>Show/Hide Checkboxes</source>
        <translation>Mostrar u ocultar casillas</translation>
    </message>
    <message>
        <source>Show/Hide Chec&amp;kboxes</source>
        <translation>Mostrar u ocultar ca&amp;sillas</translation>
    </message>
    <message>
        <source>Shows or hides the address checkboxes
Checkboxes</source>
        <translation>Muestra u oculta las casillas de las direcciones
Casillas</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>Lists the help topics
Help Topics</source>
        <translation>Enumera los temas de la ayuda
Temas de ayuda</translation>
    </message>
    <message>
        <source>Fortune Cookies</source>
        <translation>Galletas de la fortuna</translation>
    </message>
    <message>
        <source>&amp;Fortune Cookies...</source>
        <translation>&amp;Galletas de la fortuna...</translation>
    </message>
    <message>
        <source>Shows a fortune cookie
Fortune Cookies</source>
        <translation>Muestra una galleta de la fortuna
Galletas de la fortuna</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Mostrar eventos</translation>
    </message>
    <message>
        <source>Show &amp;Events</source>
        <translation>&amp;Mostrar eventos</translation>
    </message>
    <message>
        <source>Marks the days that have diary events
Show Events</source>
        <translation>Marca los días que tienen eventos del diario
Mostrar eventos</translation>
    </message>
    <message>
        <source>Hide Events</source>
        <translation>Ocultar eventos</translation>
    </message>
    <message>
        <source>Hide &amp;Events</source>
        <translation>&amp;Ocultar eventos</translation>
    </message>
    <message>
        <source>Stops marking the days that have diary events
Hide Events</source>
        <translation>Deja de marcar los días que tienen eventos del diario
Ocultar eventos</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>&amp;What&apos;s This?</source>
        <translation>¿&amp;Qué es esto?</translation>
    </message>
    <message>
        <source>Explains the item under the pointer
What&apos;s This?</source>
        <translation>Explica el elemento que está bajo el puntero
¿Qué es esto?</translation>
    </message>
    <message>
        <source>Set Reminder</source>
        <translation>Programar aviso</translation>
    </message>
    <message>
        <source>Set &amp;Reminder...</source>
        <translation>Programar a&amp;viso...</translation>
    </message>
    <message>
        <source>Sets a reminder for the selected event
Set Reminder</source>
        <translation>Programa un aviso para el evento seleccionado
Programar aviso</translation>
    </message>
    <message>
        <source>Make Repeating</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Make R&amp;epeating...</source>
        <translation>&amp;Repetir...</translation>
    </message>
    <message>
        <source>Makes the selected event repeat
Make Repeating</source>
        <translation>Hace que el evento seleccionado se repita
Repetir</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>&amp;This Month</source>
        <translation>Es&amp;te mes</translation>
    </message>
    <message>
        <source>Turns the calendar to this month
This Month</source>
        <translation>Lleva el calendario al mes actual
Este mes</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>&amp;Mark as Completed</source>
        <translation>&amp;Marcar como completada</translation>
    </message>
    <message>
        <source>Marks the task as completed
Mark as Completed</source>
        <translation>Marca la tarea como completada
Marcar como completada</translation>
    </message>
    <message>
        <source>Mark Address</source>
        <translation>Marcar dirección</translation>
    </message>
    <message>
        <source>&amp;Mark Address</source>
        <translation>&amp;Marcar dirección</translation>
    </message>
    <message>
        <source>Marks the address for printing
Mark Address</source>
        <translation>Marca la dirección para imprimirla
Marcar dirección</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>Ocultar calendario</translation>
    </message>
    <message>
        <source>&amp;Hide Calendar</source>
        <translation>&amp;Ocultar calendario</translation>
    </message>
    <message>
        <source>Hides the month calendar
Hide Calendar</source>
        <translation>Oculta el calendario del mes
Ocultar calendario</translation>
    </message>
    <message>
        <source>Show Checkboxes</source>
        <translation>Mostrar casillas</translation>
    </message>
    <message>
        <source>&amp;Show Checkboxes</source>
        <translation>&amp;Mostrar casillas</translation>
    </message>
    <message>
        <source>Shows the address checkboxes
Show Checkboxes</source>
        <translation>Muestra las casillas de las direcciones
Mostrar casillas</translation>
    </message>
    <message>
        <source>Hide Checkboxes</source>
        <translation>Ocultar casillas</translation>
    </message>
    <message>
        <source>&amp;Hide Checkboxes</source>
        <translation>Oc&amp;ultar casillas</translation>
    </message>
    <message>
        <source>Hides the address checkboxes
Hide Checkboxes</source>
        <translation>Oculta las casillas de las direcciones
Ocultar casillas</translation>
    </message>
    <message>
        <source>Show/Hide Events</source>
        <translation>Mostrar u ocultar eventos</translation>
    </message>
    <message>
        <source>Show/Hide &amp;Events</source>
        <translation>Mostrar u ocultar &amp;eventos</translation>
    </message>
    <message>
        <source>Marks the days that have diary events
Show/Hide Events</source>
        <translation>Marca los días que tienen eventos del diario
Mostrar u ocultar eventos</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Sección siguiente</translation>
    </message>
    <message>
        <source>Turns to the next section
Next Section</source>
        <translation>Lleva a la sección siguiente
Sección siguiente</translation>
    </message>
    <message>
        <source>Previous Section</source>
        <translation>Sección anterior</translation>
    </message>
    <message>
        <source>Turns to the previous section
Previous Section</source>
        <translation>Lleva a la sección anterior
Sección anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>Turns to the next page
Next Page</source>
        <translation>Lleva a la página siguiente
Página siguiente</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>Página &amp;anterior</translation>
    </message>
    <message>
        <source>Turns to the previous page
Previous Page</source>
        <translation>Lleva a la página anterior
Página anterior</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Primera página</translation>
    </message>
    <message>
        <source>Turns to the first page of the section
First Page</source>
        <translation>Lleva a la primera página de la sección
Primera página</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>Ú&amp;ltima página</translation>
    </message>
    <message>
        <source>Turns to the last page of the section
Last Page</source>
        <translation>Lleva a la última página de la sección
Última página</translation>
    </message>
    <message>
        <source>Insert &amp;Diary Event...</source>
        <translation>Insertar &amp;evento del diario...</translation>
    </message>
    <message>
        <source>Inserts a diary event on the chosen day
Insert Diary Event</source>
        <translation>Inserta un evento del diario en el día elegido
Insertar evento del diario</translation>
    </message>
    <message>
        <source>Hide Completed Tasks</source>
        <translation>Ocultar tareas completadas</translation>
    </message>
    <message>
        <source>&amp;Hide Completed Tasks</source>
        <translation>&amp;Ocultar tareas completadas</translation>
    </message>
    <message>
        <source>Shows only the tasks still to be done
Hide Completed Tasks</source>
        <translation>Muestra solo las tareas pendientes
Ocultar tareas completadas</translation>
    </message>
    <message>
        <source>Sort by Priority</source>
        <translation>Ordenar por prioridad</translation>
    </message>
    <message>
        <source>Sort by &amp;Priority</source>
        <translation>Ordenar por &amp;prioridad</translation>
    </message>
    <message>
        <source>Lists the tasks by priority before their due dates
Sort by Priority</source>
        <translation>Ordena las tareas por prioridad antes que por fecha de vencimiento
Ordenar por prioridad</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Shows the binder larger
Zoom In</source>
        <translation>Muestra el archivador más grande
Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Shows the binder smaller
Zoom Out</source>
        <translation>Muestra el archivador más pequeño
Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Shows the binder at its own size
Actual Size</source>
        <translation>Muestra el archivador a su tamaño real
Tamaño real</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Alto co&amp;ntraste</translation>
    </message>
    <message>
        <source>Shows the binder in the desktop&apos;s text and background colours
High Contrast</source>
        <translation>Muestra el archivador con los colores de texto y fondo del escritorio
Alto contraste</translation>
    </message>
    <message>
        <source>Revert to Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Revert to &amp;Backup...</source>
        <translation>&amp;Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <source>Returns the planner to a version kept when it was saved
Revert to Backup</source>
        <translation>Devuelve la agenda a una versión conservada al guardarla
Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Creates a new planner
New</source>
        <translation>Crea una agenda nueva
Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Opens a planner file
Open</source>
        <translation>Abre un archivo de agenda
Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Closes the planner
Close</source>
        <translation>Cierra la agenda
Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Saves the planner
Save</source>
        <translation>Guarda la agenda
Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Saves the planner under a new name
Save As</source>
        <translation>Guarda la agenda con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>Chooses the printer and its options
Print Setup</source>
        <translation>Elige la impresora y sus opciones
Configurar impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Prints a section of the planner
Print</source>
        <translation>Imprime una sección de la agenda
Imprimir</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Shows the printed pages
Print Preview</source>
        <translation>Muestra las páginas impresas
Vista previa</translation>
    </message>
    <message>
        <source>Recent File 1</source>
        <translation>Archivo reciente 1</translation>
    </message>
    <message>
        <source>Opens this planner
Recent File</source>
        <translation>Abre esta agenda
Archivo reciente</translation>
    </message>
    <message>
        <source>Recent File 2</source>
        <translation>Archivo reciente 2</translation>
    </message>
    <message>
        <source>Recent File 3</source>
        <translation>Archivo reciente 3</translation>
    </message>
    <message>
        <source>Recent File 4</source>
        <translation>Archivo reciente 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copies the selected item to the Clipboard
Copy</source>
        <translation>Copia el elemento seleccionado al portapapeles
Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Moves the selected item to the Clipboard
Cut</source>
        <translation>Mueve el elemento seleccionado al portapapeles
Cortar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Finds diary events, tasks and addresses by a word in them
Find</source>
        <translation>Busca eventos del diario, tareas y direcciones por una palabra que contienen
Buscar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Inserts the Clipboard&apos;s contents
Paste</source>
        <translation>Inserta el contenido del portapapeles
Pegar</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Turns to the next record the last search found
Find Next</source>
        <translation>Lleva al siguiente registro que encontró la última búsqueda
Buscar siguiente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undoes the last change
Undo</source>
        <translation>Deshace el último cambio
Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Does again the change last undone
Redo</source>
        <translation>Vuelve a hacer el último cambio deshecho
Rehacer</translation>
    </message>
    <message>
        <source>About Tessarine</source>
        <translation>Acerca de Tessarine</translation>
    </message>
    <message>
        <source>&amp;About Tessarine...</source>
        <translation>&amp;Acerca de Tessarine...</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version
About</source>
        <translation>Muestra el nombre y la versión del programa
Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quits the program
Exit</source>
        <translation>Cierra el programa
Salir</translation>
    </message>
    <message>
        <source>Explains the next item you click
What&apos;s This?</source>
        <translation>Explica el siguiente elemento en el que haga clic
¿Qué es esto?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Objeto nuevo</translation>
    </message>
    <message>
        <source>Insert &amp;New Object...</source>
        <translation>Insertar objeto &amp;nuevo...</translation>
    </message>
    <message>
        <source>Inserts an embedded object
New Object</source>
        <translation>Inserta un objeto incrustado
Objeto nuevo</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>Shows or hides the toolbar
Toolbar</source>
        <translation>Muestra u oculta la barra de herramientas
Barra de herramientas</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Shows or hides the status bar
Status Bar</source>
        <translation>Muestra u oculta la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>Clear Reminder</source>
        <translation>Quitar aviso</translation>
    </message>
    <message>
        <source>Clear &amp;Reminder</source>
        <translation>Quitar avi&amp;so</translation>
    </message>
    <message>
        <source>Clears the reminder of the selected event
Clear Reminder</source>
        <translation>Quita el aviso del evento seleccionado
Quitar aviso</translation>
    </message>
    <message>
        <source>Clear Repeating</source>
        <translation>No repetir</translation>
    </message>
    <message>
        <source>Clear R&amp;epeating</source>
        <translation>&amp;No repetir</translation>
    </message>
    <message>
        <source>Stops the selected event repeating
Clear Repeating</source>
        <translation>Hace que el evento seleccionado deje de repetirse
No repetir</translation>
    </message>
    <message>
        <source>Mark as Uncompleted</source>
        <translation>Marcar como no completada</translation>
    </message>
    <message>
        <source>Mark as &amp;Uncompleted</source>
        <translation>Marcar como &amp;no completada</translation>
    </message>
    <message>
        <source>Marks the task as not completed
Mark as Uncompleted</source>
        <translation>Marca la tarea como no completada
Marcar como no completada</translation>
    </message>
    <message>
        <source>Unmark Address</source>
        <translation>Desmarcar dirección</translation>
    </message>
    <message>
        <source>&amp;Unmark Address</source>
        <translation>&amp;Desmarcar dirección</translation>
    </message>
    <message>
        <source>Removes the address&apos;s print mark
Unmark Address</source>
        <translation>Quita la marca de impresión de la dirección
Desmarcar dirección</translation>
    </message>
    <message>
        <source>Calendar Subscriptions</source>
        <translation>Suscripciones a calendarios</translation>
    </message>
    <message>
        <source>Calendar Su&amp;bscriptions...</source>
        <translation>Suscripciones a &amp;calendarios...</translation>
    </message>
    <message>
        <source>Shows calendars from the web in the Diary, read only
Calendar Subscriptions</source>
        <translation>Muestra en el diario calendarios de la web, de solo lectura
Suscripciones a calendarios</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Accoun&amp;ts...</source>
        <translation>Cuen&amp;tas...</translation>
    </message>
    <message>
        <source>Sets up the calendar and address book servers the planner syncs with
Accounts</source>
        <translation>Configura los servidores de calendarios y de libretas de direcciones con los que se sincroniza la agenda
Cuentas</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>S&amp;ync Now</source>
        <translation>Sincroni&amp;zar ahora</translation>
    </message>
    <message>
        <source>Syncs the planner with the accounts&apos; calendars and address books
Sync Now</source>
        <translation>Sincroniza la agenda con los calendarios y las libretas de direcciones de las cuentas
Sincronizar ahora</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Anniversaries</source>
        <translation>Aniversarios</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Conversiones</translation>
    </message>
    <message>
        <source>Cooking Conversions</source>
        <translation>Conversiones de cocina</translation>
    </message>
    <message>
        <source>Dialling Codes</source>
        <translation>Prefijos telefónicos</translation>
    </message>
    <message>
        <source>Easter Dates</source>
        <translation>Fechas de Pascua</translation>
    </message>
    <message>
        <source>First Aid</source>
        <translation>Primeros auxilios</translation>
    </message>
    <message>
        <source>First-Aid Kit</source>
        <translation>Botiquín</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Leap Years</source>
        <translation>Años bisiestos</translation>
    </message>
    <message>
        <source>Moon Phases</source>
        <translation>Fases de la luna</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>Packing List</source>
        <translation>Lista de equipaje</translation>
    </message>
    <message>
        <source>Plugs and Voltages</source>
        <translation>Enchufes y voltajes</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Roman Numerals</source>
        <translation>Números romanos</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Escocia</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Tallas</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Stain Removal</source>
        <translation>Eliminación de manchas</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Zonas horarias</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Propinas</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Week Numbers</source>
        <translation>Números de semana</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Toolbar: buttons for the commands you use most. Click a button to run its command; rest the pointer on it to see its name, and the status bar says what it does. Right-click the bar to show or hide the toolbar, the ribbon bar, the status bar and the calendar.</source>
        <translation>Barra de herramientas: botones para las órdenes que más usa. Haga clic en un botón para ejecutar su orden; deje el puntero sobre él para ver su nombre, y la barra de estado indica lo que hace. Haga clic con el botón derecho en la barra para mostrar u ocultar la barra de herramientas, la barra de cinta, la barra de estado y el calendario.</translation>
    </message>
    <message>
        <source>Ribbon bar: the buttons of the section open in the binder; they change when you open another section. Click a button to run its command. Right-click the bar to show or hide the bars.</source>
        <translation>Barra de cinta: los botones de la sección abierta en el archivador; cambian al abrir otra sección. Haga clic en un botón para ejecutar su orden. Haga clic con el botón derecho en la barra para mostrar u ocultar las barras.</translation>
    </message>
    <message>
        <source>Calendar: months at a glance, on the Calendar pages and in the strip at the right of the window. Click a day to open the diary at it; double-click a day to add an event on it. Right-click a day for a menu to add an event there or go to a date. Turn the pages with the page corners, Page Up and Page Down.</source>
        <translation>Calendario: los meses de un vistazo, en las páginas del Calendario y en la tira de la derecha de la ventana. Haga clic en un día para abrir el diario en él; haga doble clic en un día para añadirle un evento. Haga clic con el botón derecho en un día para abrir un menú con el que añadir un evento en él o ir a una fecha. Pase las páginas con las esquinas de página, Re Pág y Av Pág.</translation>
    </message>
    <message>
        <source>Status bar: while you point at a menu item or a button it says what the command does. The pane at the right shows today&apos;s date; double-click it to go to a date (Ctrl+J). Right-click the bar to show or hide the bars.</source>
        <translation>Barra de estado: mientras señala un elemento de menú o un botón, indica lo que hace la orden. El panel de la derecha muestra la fecha de hoy; haga doble clic en él para ir a una fecha (Ctrl+J). Haga clic con el botón derecho en la barra para mostrar u ocultar las barras.</translation>
    </message>
    <message>
        <source>Page corner: click it to turn the page, forwards on a right page and back on a left page. Page Down and Page Up do the same from the keyboard.</source>
        <translation>Esquina de página: haga clic en ella para pasar la página, hacia delante en una página derecha y hacia atrás en una página izquierda. Av Pág y Re Pág hacen lo mismo desde el teclado.</translation>
    </message>
    <message>
        <source>Binder: your planner, shown as a ring binder. Click a coloured tab to open a section and turn pages with the page corners. Keys: Tab and Shift+Tab open the next or previous section, Page Down and Page Up turn pages, Home and End go to the first and last page, Insert adds a new item to the open section. Right-click an empty part of the window (or press Shift+F10) to show or hide the bars.</source>
        <translation>Archivador: su agenda, con el aspecto de un archivador de anillas. Haga clic en una pestaña de color para abrir una sección y pase las páginas con las esquinas de página. Teclas: Tab y Mayús+Tab abren la sección siguiente o la anterior, Av Pág y Re Pág pasan las páginas, Inicio y Fin llevan a la primera y a la última página, Insert añade un elemento nuevo a la sección abierta. Haga clic con el botón derecho en una parte vacía de la ventana (o pulse Mayús+F10) para mostrar u ocultar las barras.</translation>
    </message>
    <message>
        <source>Calendar tab: click it to open the Calendar section. Right-click it for the section&apos;s menu. Tab and Shift+Tab move from section to section.</source>
        <translation>Pestaña Calendario: haga clic en ella para abrir la sección Calendario. Haga clic con el botón derecho para ver el menú de la sección. Tab y Mayús+Tab pasan de una sección a otra.</translation>
    </message>
    <message>
        <source>Diary tab: click it to open the diary. Right-click it for the section&apos;s menu. Ctrl+Home turns the diary to today.</source>
        <translation>Pestaña Diario: haga clic en ella para abrir el diario. Haga clic con el botón derecho para ver el menú de la sección. Ctrl+Inicio lleva el diario al día de hoy.</translation>
    </message>
    <message>
        <source>Diary page: your days, each with its events. Click a day to select it; the arrow keys move the selection from day to day and across to the facing page, turning the page at its edge. Press Insert or Ctrl+D to add an event on the selected day. Right-click a day for a menu to add or paste an event, go to a date or choose how many days a page shows.</source>
        <translation>Página del diario: sus días, cada uno con sus eventos. Haga clic en un día para seleccionarlo; las teclas de flecha mueven la selección de un día a otro y a la página opuesta, y pasan la página al llegar a su borde. Pulse Insert o Ctrl+D para añadir un evento en el día seleccionado. Haga clic con el botón derecho en un día para abrir un menú con el que añadir o pegar un evento, ir a una fecha o elegir cuántos días muestra cada página.</translation>
    </message>
    <message>
        <source>Diary event: click it to select it; double-click it (or press Alt+Enter) to change it in the Diary Event Properties window. Right-click it for a menu to cut, copy or delete it, set a reminder or make it repeat; Delete removes the selected event.</source>
        <translation>Evento del diario: haga clic en él para seleccionarlo; haga doble clic (o pulse Alt+Intro) para cambiarlo en la ventana Propiedades del evento del diario. Haga clic con el botón derecho para abrir un menú con el que cortarlo, copiarlo o eliminarlo, programarle un aviso o hacer que se repita; Supr elimina el evento seleccionado.</translation>
    </message>
    <message>
        <source>Tasks tab: click it to open the Tasks section. Right-click it for the section&apos;s menu. Tab and Shift+Tab move from section to section.</source>
        <translation>Pestaña Tareas: haga clic en ella para abrir la sección Tareas. Haga clic con el botón derecho para ver el menú de la sección. Tab y Mayús+Tab pasan de una sección a otra.</translation>
    </message>
    <message>
        <source>Tasks pages: the Tasks section of your binder. Turn its pages with the page corners, Page Up and Page Down. Right-click a page for its menu.</source>
        <translation>Páginas de tareas: la sección Tareas de su archivador. Pase sus páginas con las esquinas de página, Re Pág y Av Pág. Haga clic con el botón derecho en una página para ver su menú.</translation>
    </message>
    <message>
        <source>Task: click it to select it; double-click it (or press Alt+Enter) to change it. Click its box to tick it off as done, or right-click it for a menu to cut, copy, delete or mark it.</source>
        <translation>Tarea: haga clic en ella para seleccionarla; haga doble clic (o pulse Alt+Intro) para cambiarla. Haga clic en su casilla para marcarla como hecha, o haga clic con el botón derecho para abrir un menú con el que cortarla, copiarla, eliminarla o marcarla.</translation>
    </message>
    <message>
        <source>Addresses tab: click it to open the Addresses section. Right-click it for the section&apos;s menu. Tab and Shift+Tab move from section to section.</source>
        <translation>Pestaña Direcciones: haga clic en ella para abrir la sección Direcciones. Haga clic con el botón derecho para ver el menú de la sección. Tab y Mayús+Tab pasan de una sección a otra.</translation>
    </message>
    <message>
        <source>Addresses pages: the Addresses section of your binder. Turn its pages with the page corners, Page Up and Page Down. Right-click a page for its menu.</source>
        <translation>Páginas de direcciones: la sección Direcciones de su archivador. Pase sus páginas con las esquinas de página, Re Pág y Av Pág. Haga clic con el botón derecho en una página para ver su menú.</translation>
    </message>
    <message>
        <source>Letter tabs: click a letter to turn to the addresses filed under it. Names with an accented letter are filed under its plain letter; * holds the names that begin with a digit, a sign or a letter of another alphabet.</source>
        <translation>Pestañas de letras: haga clic en una letra para ir a las direcciones archivadas en ella. Los nombres con una letra acentuada se archivan en la letra sin acento; * reúne los nombres que empiezan por una cifra, un signo o una letra de otro alfabeto.</translation>
    </message>
    <message>
        <source>Address: click it to select it; double-click it (or press Alt+Enter) to change it. Right-click it for more.</source>
        <translation>Dirección: haga clic en ella para seleccionarla; haga doble clic (o pulse Alt+Intro) para cambiarla. Haga clic con el botón derecho para ver más opciones.</translation>
    </message>
    <message>
        <source>Supplements tab: click it to open your supplements, the reference pages kept at the back of the binder. Right-click it for the section&apos;s menu.</source>
        <translation>Pestaña Suplementos: haga clic en ella para abrir sus suplementos, las páginas de consulta que se guardan al final del archivador. Haga clic con el botón derecho para ver el menú de la sección.</translation>
    </message>
    <message>
        <source>Supplements pages: the reference pages you chose to keep in your binder. Turn them with the page corners, Page Up and Page Down; Ctrl+M goes straight to a supplement. Right-click a page to go to a supplement or to choose which supplements the binder holds.</source>
        <translation>Páginas de suplementos: las páginas de consulta que eligió guardar en su archivador. Páselas con las esquinas de página, Re Pág y Av Pág; Ctrl+M lleva directamente a un suplemento. Haga clic con el botón derecho en una página para ir a un suplemento o elegir qué suplementos contiene el archivador.</translation>
    </message>
    <message>
        <source>Calendar page: a page of months. Click a day to open the diary at it; double-click a day to add an event on it. Right-click for a menu to turn to this month, add an event or show the days that have events in bold.</source>
        <translation>Página del calendario: una página de meses. Haga clic en un día para abrir el diario en él; haga doble clic en un día para añadirle un evento. Haga clic con el botón derecho para abrir un menú con el que ir al mes actual, añadir un evento o mostrar en negrita los días que tienen eventos.</translation>
    </message>
    <message>
        <source>Window menu: close, save or print the planner.</source>
        <translation>Menú de la ventana: cierre, guarde o imprima la agenda.</translation>
    </message>
    <message>
        <source>Diary theme entry: a day from a diary theme or a country&apos;s holidays that you added to the diary. It is shown in grey and is not one of your own events. Right-click it to copy it or to add diary themes.</source>
        <translation>Entrada de un tema del diario: un día de un tema del diario o de los festivos de un país que ha añadido al diario. Aparece en gris y no es uno de sus propios eventos. Haga clic con el botón derecho para copiarla o para añadir temas del diario.</translation>
    </message>
    <message>
        <source>Diary event properties: the details of the event, its reminder and how it repeats. Click a tab to see its page; Ctrl+Tab and Ctrl+Shift+Tab move from page to page.</source>
        <translation>Propiedades del evento del diario: los detalles del evento, su aviso y cómo se repite. Haga clic en una pestaña para ver su página; Ctrl+Tab y Ctrl+Mayús+Tab pasan de una página a otra.</translation>
    </message>
    <message>
        <source>Saves your changes and closes the window. Enter does the same.</source>
        <translation>Guarda los cambios y cierra la ventana. Intro hace lo mismo.</translation>
    </message>
    <message>
        <source>Closes the window without saving what you changed since the last &quot;Add Another&quot;. Esc does the same.</source>
        <translation>Cierra la ventana sin guardar lo que ha cambiado desde el último «Añadir más». Esc hace lo mismo.</translation>
    </message>
    <message>
        <source>Saves this item and clears the window, ready for the next new item.</source>
        <translation>Guarda este elemento y vacía la ventana para el siguiente elemento nuevo.</translation>
    </message>
    <message>
        <source>The day the event starts. Type a date such as &quot;27 Sep&quot;, &quot;fri&quot; or &quot;tom&quot;; Ctrl+comma and Ctrl+full stop step it a day back or on (with Shift, a month).</source>
        <translation>El día en que empieza el evento. Escriba una fecha como «27 sep», «vie» o «mañana»; Ctrl+coma y Ctrl+punto la mueven un día atrás o adelante (con Mayús, un mes).</translation>
    </message>
    <message>
        <source>The time the event starts, such as &quot;9:30&quot; or &quot;3pm&quot;; leave it empty for an event without a time.</source>
        <translation>La hora a la que empieza el evento, como «9:30» o «15:00»; déjela vacía para un evento sin hora.</translation>
    </message>
    <message>
        <source>The day an event that spans several days ends; leave it empty for an event of one day. It takes the same dates and keys as the start date.</source>
        <translation>El día en que termina un evento que abarca varios días; déjelo vacío para un evento de un solo día. Admite las mismas fechas y teclas que la fecha de inicio.</translation>
    </message>
    <message>
        <source>The time the event ends: a time such as &quot;11:00&quot;, or a length such as &quot;2 hours&quot;.</source>
        <translation>La hora a la que termina el evento: una hora como «11:00» o una duración como «2 horas».</translation>
    </message>
    <message>
        <source>What the event is. Enter saves the event; Ctrl+Enter starts a new line.</source>
        <translation>En qué consiste el evento. Intro guarda el evento; Ctrl+Intro empieza una línea nueva.</translation>
    </message>
    <message>
        <source>Click it for an event without a reminder.</source>
        <translation>Haga clic aquí para un evento sin aviso.</translation>
    </message>
    <message>
        <source>Click it to have an alarm remind you of the event; then choose how long before the event it goes off.</source>
        <translation>Haga clic aquí para que una alarma le avise del evento; después, elija con cuánta antelación suena.</translation>
    </message>
    <message>
        <source>How long before the event the alarm goes off: type a number or use the arrows (or the Up and Down keys), then choose the unit. Reminders counted in days, weeks or months go off at midnight starting that day.</source>
        <translation>Con cuánta antelación al evento suena la alarma: escriba un número o use las flechas (o las teclas Arriba y Abajo) y después elija la unidad. Los avisos contados en días, semanas o meses suenan a medianoche al empezar ese día.</translation>
    </message>
    <message>
        <source>The sound played with the alarm, from the planner&apos;s Sounds folder.</source>
        <translation>El sonido que se reproduce con la alarma, de la carpeta Sounds de la agenda.</translation>
    </message>
    <message>
        <source>Click it to hear the chosen sound.</source>
        <translation>Haga clic aquí para oír el sonido elegido.</translation>
    </message>
    <message>
        <source>When the alarm will go off, worked out from the event and the choices above; it changes as you change them.</source>
        <translation>Cuándo sonará la alarma, calculado a partir del evento y de las opciones anteriores; cambia a medida que las cambia.</translation>
    </message>
    <message>
        <source>Click it for an event that happens once.</source>
        <translation>Haga clic aquí para un evento que ocurre una sola vez.</translation>
    </message>
    <message>
        <source>Click it for an event that happens again and again; then choose how often.</source>
        <translation>Haga clic aquí para un evento que ocurre una y otra vez; después, elija cada cuánto.</translation>
    </message>
    <message>
        <source>How often the event repeats: type a number or use the arrows (or the Up and Down keys), then choose the unit.</source>
        <translation>Cada cuánto se repite el evento: escriba un número o use las flechas (o las teclas Arriba y Abajo) y después elija la unidad.</translation>
    </message>
    <message>
        <source>The last day the event may repeat on; leave it empty to repeat for ever.</source>
        <translation>El último día en que puede repetirse el evento; déjelo vacío para que se repita siempre.</translation>
    </message>
    <message>
        <source>The first dates the event falls on, worked out from your choices; they change as you change them.</source>
        <translation>Las primeras fechas en que cae el evento, calculadas a partir de sus opciones; cambian a medida que las cambia.</translation>
    </message>
    <message>
        <source>Address properties: everything written about one person or company in your address book. Hold Shift as you open an address to get the other size of page.</source>
        <translation>Propiedades de la dirección: todo lo que se ha escrito sobre una persona o empresa en su libreta de direcciones. Mantenga pulsada Mayús al abrir una dirección para obtener el otro tamaño de página.</translation>
    </message>
    <message>
        <source>Says whether the name beside it is a person&apos;s or a company&apos;s. The Up and Down keys in the name change it too.</source>
        <translation>Indica si el nombre que hay al lado es el de una persona o el de una empresa. Las teclas Arriba y Abajo en el nombre también lo cambian.</translation>
    </message>
    <message>
        <source>The person&apos;s first and last name, or the company&apos;s name. Words get their capitals as you type; the last word is the last name.</source>
        <translation>El nombre y los apellidos de la persona, o el nombre de la empresa. Las palabras reciben sus mayúsculas al escribir; la última palabra es el apellido.</translation>
    </message>
    <message>
        <source>Whether the address book files this address under the person or under the company. You can choose only when both are filled in.</source>
        <translation>Si la libreta de direcciones archiva esta dirección por la persona o por la empresa. Solo puede elegir cuando ambos campos están rellenos.</translation>
    </message>
    <message>
        <source>The person&apos;s first and last name. Words get their capitals as you type; the last word is the last name, with a van, de or bin before it, and a single word after a title is too.</source>
        <translation>El nombre y los apellidos de la persona. Las palabras reciben sus mayúsculas al escribir; la última palabra es el apellido, junto con un van, de o bin que la preceda, y también lo es una sola palabra después de un tratamiento.</translation>
    </message>
    <message>
        <source>The postal address, a line for each line of the envelope. Enter starts a new line; words get their capitals and postcodes their upper case.</source>
        <translation>La dirección postal, una línea por cada línea del sobre. Intro empieza una línea nueva; las palabras reciben sus mayúsculas y los códigos postales se escriben en mayúsculas.</translation>
    </message>
    <message>
        <source>Anything else worth keeping about this address. Enter starts a new line.</source>
        <translation>Cualquier otra cosa que merezca la pena guardar sobre esta dirección. Intro empieza una línea nueva.</translation>
    </message>
    <message>
        <source>What kind of number stands beside it: telephone, fax, home, work, mobile or e-mail. Choose (none) for a number without a label.</source>
        <translation>Qué tipo de número hay al lado: teléfono, fax, casa, oficina, móvil o e-mail. Elija (ninguno) para un número sin etiqueta.</translation>
    </message>
    <message>
        <source>A telephone number or an e-mail address. The Up and Down keys change the label in the list before it.</source>
        <translation>Un número de teléfono o una dirección de e-mail. Las teclas Arriba y Abajo cambian la etiqueta de la lista que hay delante.</translation>
    </message>
    <message>
        <source>How the person is addressed, such as Mr or Ms. Choose one or type your own; leave it empty for none.</source>
        <translation>Cómo se trata a la persona, por ejemplo Sr. o Dña. Elija uno o escriba el suyo; déjelo vacío si no quiere ninguno.</translation>
    </message>
    <message>
        <source>The company the person works for, or the company this address is for.</source>
        <translation>La empresa para la que trabaja la persona, o la empresa a la que corresponde esta dirección.</translation>
    </message>
    <message>
        <source>The person&apos;s job at the company, such as &quot;Sales Manager&quot;.</source>
        <translation>El puesto de la persona en la empresa, como «Director de ventas».</translation>
    </message>
    <message>
        <source>Marks the address, so that you can print only the marked addresses.</source>
        <translation>Marca la dirección para poder imprimir solo las direcciones marcadas.</translation>
    </message>
    <message>
        <source>Gives words their capitals as you type a name, company, position or address. A word you type with a capital of your own, or with a sign in it such as c/o, is left as it is, and words such as van, de or of stay in lower case inside a name. Clear the box to type every letter as it should stay; the choice is kept for the next time.</source>
        <translation>Pone las mayúsculas a las palabras al escribir un nombre, una empresa, un cargo o una dirección. Una palabra que escriba con una mayúscula propia, o con un signo como c/o, se queda como está, y palabras como van, de o del siguen en minúscula dentro de un nombre. Desmarque la casilla para escribir cada letra tal como debe quedar; la elección se conserva para la próxima vez.</translation>
    </message>
    <message>
        <source>The date to turn the diary to, such as &quot;27 Sep 1996&quot;, &quot;fri&quot; or &quot;tom&quot;. Ctrl+comma and Ctrl+full stop step it a day back or on (with Shift, a month). Enter goes there.</source>
        <translation>La fecha a la que llevar el diario, como «27 sep 1996», «vie» o «mañana». Ctrl+coma y Ctrl+punto la mueven un día atrás o adelante (con Mayús, un mes). Intro lleva a ella.</translation>
    </message>
    <message>
        <source>Turns the diary to the date and closes the window.</source>
        <translation>Lleva el diario a la fecha y cierra la ventana.</translation>
    </message>
    <message>
        <source>Closes the window without doing anything. Esc does the same.</source>
        <translation>Cierra la ventana sin hacer nada. Esc hace lo mismo.</translation>
    </message>
    <message>
        <source>Task properties: what the task is, when it is due, how much it matters and whether it is done.</source>
        <translation>Propiedades de la tarea: en qué consiste la tarea, cuándo vence, cuánto importa y si está hecha.</translation>
    </message>
    <message>
        <source>What there is to do. Enter saves the task; Ctrl+Enter starts a new line.</source>
        <translation>Lo que hay que hacer. Intro guarda la tarea; Ctrl+Intro empieza una línea nueva.</translation>
    </message>
    <message>
        <source>The day the task should be done by, such as &quot;27 Sep 1996&quot; or &quot;2 weeks&quot;; leave it empty for a task with no date. Undated tasks come after the dated ones.</source>
        <translation>El día para el que debe estar hecha la tarea, como «27 sep 1996» o «2 semanas»; déjelo vacío para una tarea sin fecha. Las tareas sin fecha van después de las que tienen fecha.</translation>
    </message>
    <message>
        <source>How much the task matters. Tasks due on the same day are listed from the highest priority down.</source>
        <translation>Cuánto importa la tarea. Las tareas que vencen el mismo día se enumeran de la prioridad más alta a la más baja.</translation>
    </message>
    <message>
        <source>Tick it once the task is done. A done task is never overdue.</source>
        <translation>Márquela cuando la tarea esté hecha. Una tarea hecha nunca está atrasada.</translation>
    </message>
    <message>
        <source>The supplements in this planner, by group. Click one to choose it, or double-click it to turn to it at once; a group stands for its first supplement.</source>
        <translation>Los suplementos de esta agenda, por grupos. Haga clic en uno para elegirlo, o doble clic para ir a él directamente; un grupo equivale a su primer suplemento.</translation>
    </message>
    <message>
        <source>Turns to the chosen supplement and closes the window.</source>
        <translation>Lleva al suplemento elegido y cierra la ventana.</translation>
    </message>
    <message>
        <source>Every supplement found in the Supplements folder, by group. Double-click a supplement, or choose it and click Add, to add it to those in use.</source>
        <translation>Todos los suplementos que hay en la carpeta Supplements, por grupos. Haga doble clic en un suplemento, o elíjalo y haga clic en Añadir, para añadirlo a los que están en uso.</translation>
    </message>
    <message>
        <source>The supplements this planner will show, by group. Choose one and click Remove to take it out.</source>
        <translation>Los suplementos que mostrará esta agenda, por grupos. Elija uno y haga clic en Quitar para retirarlo.</translation>
    </message>
    <message>
        <source>Adds the chosen supplement, or a whole group, to those in use.</source>
        <translation>Añade el suplemento elegido, o un grupo entero, a los que están en uso.</translation>
    </message>
    <message>
        <source>Takes the chosen supplement or group out of those in use.</source>
        <translation>Retira el suplemento o el grupo elegido de los que están en uso.</translation>
    </message>
    <message>
        <source>Takes every supplement out of those in use.</source>
        <translation>Retira todos los suplementos de los que están en uso.</translation>
    </message>
    <message>
        <source>Keeps the supplements in use as listed, shows them in the binder and closes the window.</source>
        <translation>Conserva los suplementos en uso tal como están en la lista, los muestra en el archivador y cierra la ventana.</translation>
    </message>
    <message>
        <source>The diary themes found in the Diary Themes folder. Choose the one to lay over your diary, or (none) for no theme; double-click a theme to take it and close the window.</source>
        <translation>Los temas del diario que hay en la carpeta Diary Themes. Elija el que quiere superponer a su diario, o (ninguno) para no usar ningún tema; haga doble clic en un tema para elegirlo y cerrar la ventana.</translation>
    </message>
    <message>
        <source>The national holidays shown in your diary, from the sets in the National Holidays folder; (none) shows no holidays. New planners start with the set chosen here.</source>
        <translation>Los festivos nacionales que se muestran en su diario, de los conjuntos de la carpeta National Holidays; (ninguno) no muestra festivos. Las agendas nuevas empiezan con el conjunto elegido aquí.</translation>
    </message>
    <message>
        <source>Shows the chosen theme and holidays in grey in your diary and closes the window. They are never saved with your own events.</source>
        <translation>Muestra en gris en su diario el tema y los festivos elegidos y cierra la ventana. Nunca se guardan con sus propios eventos.</translation>
    </message>
    <message>
        <source>The sections of your planner. Click the one to print; its print range appears beside the list. You cannot choose another section while the range shown is not valid.</source>
        <translation>Las secciones de su agenda. Haga clic en la que quiere imprimir; su intervalo de impresión aparece junto a la lista. No puede elegir otra sección mientras el intervalo mostrado no sea válido.</translation>
    </message>
    <message>
        <source>Shows the sheets that will be printed, in a window of their own, before anything goes to the printer.</source>
        <translation>Muestra las hojas que se imprimirán, en una ventana propia, antes de enviar nada a la impresora.</translation>
    </message>
    <message>
        <source>Chooses the page format, the font size and the style the chosen section is printed in, with a picture of a printed sheet.</source>
        <translation>Elige el formato de página, el tamaño de letra y el estilo con que se imprime la sección elegida, con una imagen de una hoja impresa.</translation>
    </message>
    <message>
        <source>Chooses the printer, or a PDF file, that the printing goes to.</source>
        <translation>Elige la impresora, o el archivo PDF, al que va la impresión.</translation>
    </message>
    <message>
        <source>Prints the chosen section and range and closes the window. Enter does the same.</source>
        <translation>Imprime la sección y el intervalo elegidos y cierra la ventana. Intro hace lo mismo.</translation>
    </message>
    <message>
        <source>Keeps the section and range you chose for next time and closes the window without printing.</source>
        <translation>Conserva la sección y el intervalo elegidos para la próxima vez y cierra la ventana sin imprimir.</translation>
    </message>
    <message>
        <source>What part of the chosen section is printed. Each section keeps its own choice.</source>
        <translation>Qué parte de la sección elegida se imprime. Cada sección conserva su propia elección.</translation>
    </message>
    <message>
        <source>Prints the day selected in the diary, and nothing else.</source>
        <translation>Imprime el día seleccionado en el diario y nada más.</translation>
    </message>
    <message>
        <source>Prints a run of days from the date beside it, for as long as you choose below.</source>
        <translation>Imprime una serie de días a partir de la fecha que hay al lado, durante el tiempo que elija debajo.</translation>
    </message>
    <message>
        <source>The first day to print, such as &quot;27 Sep&quot;, &quot;fri&quot; or &quot;tom&quot;. In the five and seven day styles it moves back to the Monday of its week.</source>
        <translation>El primer día que se imprime, como «27 sep», «vie» o «mañana». En los estilos de cinco y siete días retrocede al lunes de su semana.</translation>
    </message>
    <message>
        <source>How many days, weeks or months to print, from 1 to 100: type a number or use the arrows.</source>
        <translation>Cuántos días, semanas o meses se imprimen, de 1 a 100: escriba un número o use las flechas.</translation>
    </message>
    <message>
        <source>Whether the count is of days, weeks or months. The five and seven day styles always print whole weeks.</source>
        <translation>Si la cantidad se cuenta en días, semanas o meses. Los estilos de cinco y siete días siempre imprimen semanas enteras.</translation>
    </message>
    <message>
        <source>Prints the diary theme entries and holidays along with your own events.</source>
        <translation>Imprime las entradas de los temas del diario y los festivos junto con sus propios eventos.</translation>
    </message>
    <message>
        <source>Prints the twelve months of this year, January to December.</source>
        <translation>Imprime los doce meses de este año, de enero a diciembre.</translation>
    </message>
    <message>
        <source>Prints a run of months from the month beside it, for as long as you choose below.</source>
        <translation>Imprime una serie de meses a partir del mes que hay al lado, durante el tiempo que elija debajo.</translation>
    </message>
    <message>
        <source>A day in the first month to print, such as &quot;Sep 1996&quot;; printing starts at the first of that month.</source>
        <translation>Un día del primer mes que se imprime, como «sep 1996»; la impresión empieza el día uno de ese mes.</translation>
    </message>
    <message>
        <source>How many months or years to print, from 1 to 100: type a number or use the arrows.</source>
        <translation>Cuántos meses o años se imprimen, de 1 a 100: escriba un número o use las flechas.</translation>
    </message>
    <message>
        <source>Whether the count is of months or years.</source>
        <translation>Si la cantidad se cuenta en meses o en años.</translation>
    </message>
    <message>
        <source>Shows the days of diary theme entries and holidays on the printed months.</source>
        <translation>Muestra en los meses impresos los días de las entradas de los temas del diario y de los festivos.</translation>
    </message>
    <message>
        <source>Prints every task.</source>
        <translation>Imprime todas las tareas.</translation>
    </message>
    <message>
        <source>Prints the tasks that are not yet done.</source>
        <translation>Imprime las tareas que aún no están hechas.</translation>
    </message>
    <message>
        <source>Prints the tasks that are done.</source>
        <translation>Imprime las tareas que están hechas.</translation>
    </message>
    <message>
        <source>Prints the tasks that are not done and whose day has passed.</source>
        <translation>Imprime las tareas que no están hechas y cuyo día ya ha pasado.</translation>
    </message>
    <message>
        <source>Prints every address.</source>
        <translation>Imprime todas las direcciones.</translation>
    </message>
    <message>
        <source>Prints the addresses you marked in their properties.</source>
        <translation>Imprime las direcciones que ha marcado en sus propiedades.</translation>
    </message>
    <message>
        <source>Prints the addresses that are not marked.</source>
        <translation>Imprime las direcciones que no están marcadas.</translation>
    </message>
    <message>
        <source>Prints the address selected in the address book, and nothing else. Next time the choice goes back to the one before.</source>
        <translation>Imprime la dirección seleccionada en la libreta de direcciones y nada más. La próxima vez, la elección vuelve a ser la anterior.</translation>
    </message>
    <message>
        <source>Prints every supplement in this planner.</source>
        <translation>Imprime todos los suplementos de esta agenda.</translation>
    </message>
    <message>
        <source>Prints only the supplement, or the whole group, chosen in the list below.</source>
        <translation>Imprime solo el suplemento, o el grupo entero, elegido en la lista de abajo.</translation>
    </message>
    <message>
        <source>The supplements in this planner, by group. Click a supplement to print it alone, or a group to print all its supplements.</source>
        <translation>Los suplementos de esta agenda, por grupos. Haga clic en un suplemento para imprimirlo solo, o en un grupo para imprimir todos sus suplementos.</translation>
    </message>
    <message>
        <source>The paper planner the pages are cut out for, or Full page to print each page on a whole sheet. As many planner pages as fit go on each sheet, each with a cutting line round it.</source>
        <translation>La agenda de papel para la que se recortan las páginas, o Página completa para imprimir cada página en una hoja entera. En cada hoja van tantas páginas de agenda como quepan, cada una con una línea de corte alrededor.</translation>
    </message>
    <message>
        <source>How large the printed text is.</source>
        <translation>El tamaño del texto impreso.</translation>
    </message>
    <message>
        <source>How the section&apos;s pages are laid out on paper.</source>
        <translation>Cómo se distribuyen en el papel las páginas de la sección.</translation>
    </message>
    <message>
        <source>Turns the planner page on its side, its long side across. Only for a planner format, not for Full page.</source>
        <translation>Gira la página de la agenda para que su lado largo quede en horizontal. Solo para un formato de agenda, no para Página completa.</translation>
    </message>
    <message>
        <source>Starts the addresses of each letter on a page of their own.</source>
        <translation>Empieza las direcciones de cada letra en una página propia.</translation>
    </message>
    <message>
        <source>Prints the page&apos;s number and the day it is printed at the right of the footer line of every page.</source>
        <translation>Imprime el número de la página y el día en que se imprime a la derecha de la línea del pie de cada página.</translation>
    </message>
    <message>
        <source>When a day has more entries than its box holds, prints the same days again on a further page with the entries that did not fit.</source>
        <translation>Cuando un día tiene más entradas de las que caben en su recuadro, vuelve a imprimir los mismos días en otra página con las entradas que no cupieron.</translation>
    </message>
    <message>
        <source>A printed sheet as it will come out with the choices beside it, drawn on the paper of your printer.</source>
        <translation>Una hoja impresa tal como saldrá con las opciones de al lado, dibujada en el papel de su impresora.</translation>
    </message>
    <message>
        <source>Keeps the layout and closes the window.</source>
        <translation>Conserva el diseño y cierra la ventana.</translation>
    </message>
    <message>
        <source>Puts the layout back as it was when the window opened and closes it. Esc does the same.</source>
        <translation>Deja el diseño como estaba al abrir la ventana y la cierra. Esc hace lo mismo.</translation>
    </message>
    <message>
        <source>Shows the next sheet.</source>
        <translation>Muestra la hoja siguiente.</translation>
    </message>
    <message>
        <source>Goes back to the first sheet, worked out afresh from the range.</source>
        <translation>Vuelve a la primera hoja, calculada de nuevo a partir del intervalo.</translation>
    </message>
    <message>
        <source>Shows the sheet larger.</source>
        <translation>Muestra la hoja más grande.</translation>
    </message>
    <message>
        <source>Shows the sheet smaller, back to the whole sheet.</source>
        <translation>Muestra la hoja más pequeña, hasta volver a la hoja entera.</translation>
    </message>
    <message>
        <source>Prints what is shown, without asking again, and closes the preview and the Print window.</source>
        <translation>Imprime lo que se muestra, sin volver a preguntar, y cierra la vista previa y la ventana Imprimir.</translation>
    </message>
    <message>
        <source>Closes the preview and goes back to the Print window.</source>
        <translation>Cierra la vista previa y vuelve a la ventana Imprimir.</translation>
    </message>
    <message>
        <source>The sheets as they will be printed. Resize the window to see them larger.</source>
        <translation>Las hojas tal como se imprimirán. Agrande la ventana para verlas más grandes.</translation>
    </message>
    <message>
        <source>The printers of this computer, and Print to PDF file to write the sheets into a PDF file instead.</source>
        <translation>Las impresoras de este equipo, e Imprimir en archivo PDF para escribir las hojas en un archivo PDF.</translation>
    </message>
    <message>
        <source>The PDF file the sheets are written to when Print to PDF file is chosen.</source>
        <translation>El archivo PDF en el que se escriben las hojas cuando se elige Imprimir en archivo PDF.</translation>
    </message>
    <message>
        <source>Chooses the PDF file to write.</source>
        <translation>Elige el archivo PDF que se escribe.</translation>
    </message>
    <message>
        <source>What the system says about the chosen printer: its state, its kind, where it is and its description.</source>
        <translation>Lo que dice el sistema sobre la impresora elegida: su estado, su tipo, dónde está y su descripción.</translation>
    </message>
    <message>
        <source>Prints on the chosen printer from now on and closes the window.</source>
        <translation>Imprime en la impresora elegida a partir de ahora y cierra la ventana.</translation>
    </message>
    <message>
        <source>Type a word or a few letters of the diary event, task or address you are looking for, then press Enter. Capitals and accents do not matter: &quot;cafe&quot; finds &quot;Café&quot;.</source>
        <translation>Escriba una palabra o unas letras del evento del diario, la tarea o la dirección que busca y pulse Intro. No importan las mayúsculas ni los acentos: «cafe» encuentra «Café».</translation>
    </message>
    <message>
        <source>Tick it to search the diary theme and national holiday entries shown in grey too; otherwise only your own events are searched.</source>
        <translation>Márquela para buscar también en las entradas de los temas del diario y de los festivos nacionales que aparecen en gris; si no, solo se buscan sus propios eventos.</translation>
    </message>
    <message>
        <source>Lists every diary event, task and address that holds the text typed.</source>
        <translation>Enumera todos los eventos del diario, tareas y direcciones que contienen el texto escrito.</translation>
    </message>
    <message>
        <source>The records found: their section, their date or name, and the line that holds the text. Double-click one, or select it and press Enter, to turn the binder to it. F3 later goes on to the next one.</source>
        <translation>Los registros encontrados: su sección, su fecha o nombre y la línea que contiene el texto. Haga doble clic en uno, o selecciónelo y pulse Intro, para llevar el archivador hasta él. Después, F3 pasa al siguiente.</translation>
    </message>
    <message>
        <source>Turns the binder to the selected record, selects it and closes the window.</source>
        <translation>Lleva el archivador al registro seleccionado, lo selecciona y cierra la ventana.</translation>
    </message>
    <message>
        <source>The versions of your planner kept each time you saved it, newest first, with the time each was saved. Choose the one to go back to.</source>
        <translation>Las versiones de su agenda que se conservaron cada vez que la guardó, de la más reciente a la más antigua, con la hora en que se guardó cada una. Elija aquella a la que quiere volver.</translation>
    </message>
    <message>
        <source>Opens the chosen version in place of the planner shown. Nothing is written until you save; then the version you replace is kept as a backup too.</source>
        <translation>Abre la versión elegida en lugar de la agenda que se muestra. No se escribe nada hasta que guarde; entonces, la versión que sustituye también se conserva como copia de seguridad.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Locate</source>
        <translation>I&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Insert &amp;Diary Event...</source>
        <translation>Insertar &amp;evento del diario...</translation>
    </message>
    <message>
        <source>Insert Diary &amp;Theme...</source>
        <translation>Insertar &amp;tema del diario...</translation>
    </message>
    <message>
        <source>&amp;Insert Task...</source>
        <translation>&amp;Insertar tarea...</translation>
    </message>
    <message>
        <source>&amp;Insert Address...</source>
        <translation>&amp;Insertar dirección...</translation>
    </message>
    <message>
        <source>&amp;Insert Supplements...</source>
        <translation>&amp;Insertar suplementos...</translation>
    </message>
    <message>
        <source>Insert &amp;Diary Theme...</source>
        <translation>Insertar &amp;tema del diario...</translation>
    </message>
</context>
<context>
    <name>PageFormats</name>
    <message>
        <source>Standard Filofax (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Filofax estándar (6 ¾&quot; x 3 ¾&quot;)</translation>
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
        <translation>Day-Timer tamaño J (5&quot; x 2 ¾&quot;)</translation>
    </message>
    <message>
        <source>Day-Timer K Size (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Day-Timer tamaño K (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Day-Timer L Size (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Day-Timer tamaño L (8 ½&quot; x 5 ½&quot;)</translation>
    </message>
    <message>
        <source>Day Runner Small (6 ¾&quot; x 3 ¾&quot;)</source>
        <translation>Day Runner pequeño (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Day Runner Large (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Day Runner grande (8 ½&quot; x 5 ½&quot;)</translation>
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
        <translation>Rolodex pequeño (6 ¾&quot; x 3 ¾&quot;)</translation>
    </message>
    <message>
        <source>Rolodex Large (8 ½&quot; x 5 ½&quot;)</source>
        <translation>Rolodex grande (8 ½&quot; x 5 ½&quot;)</translation>
    </message>
    <message>
        <source>Full page</source>
        <translation>Página completa</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE initialization failed. Make sure that the OLE libraries are the correct version.</source>
        <comment>100</comment>
        <translation>No se pudo iniciar OLE. Compruebe que las bibliotecas OLE son de la versión correcta.</translation>
    </message>
    <message>
        <source>Failed to create object. Make sure the object is entered in the system registry.</source>
        <comment>102</comment>
        <translation>No se pudo crear el objeto. Compruebe que el objeto está inscrito en el registro del sistema.</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>103</comment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Add A&amp;nother</source>
        <comment>106</comment>
        <translation>Añadir &amp;más</translation>
    </message>
    <message>
        <source>Diary Event Properties</source>
        <comment>107</comment>
        <translation>Propiedades del evento del diario</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>108</comment>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Diary</source>
        <comment>109</comment>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>110</comment>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Addresses</source>
        <comment>111</comment>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Notepad</source>
        <comment>112</comment>
        <translation>Bloc de notas</translation>
    </message>
    <message>
        <source>Supplements</source>
        <comment>113</comment>
        <translation>Suplementos</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>114</comment>
        <translation>minuto</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>115</comment>
        <translation>hora</translation>
    </message>
    <message>
        <source>day</source>
        <comment>116</comment>
        <translation>día</translation>
    </message>
    <message>
        <source>week</source>
        <comment>117</comment>
        <translation>semana</translation>
    </message>
    <message>
        <source>month</source>
        <comment>118</comment>
        <translation>mes</translation>
    </message>
    <message>
        <source>year</source>
        <comment>119</comment>
        <translation>año</translation>
    </message>
    <message>
        <source>minutes</source>
        <comment>120</comment>
        <translation>minutos</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>121</comment>
        <translation>horas</translation>
    </message>
    <message>
        <source>days</source>
        <comment>122</comment>
        <translation>días</translation>
    </message>
    <message>
        <source>weeks</source>
        <comment>123</comment>
        <translation>semanas</translation>
    </message>
    <message>
        <source>months</source>
        <comment>124</comment>
        <translation>meses</translation>
    </message>
    <message>
        <source>years</source>
        <comment>125</comment>
        <translation>años</translation>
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
Archivos de Zemrik Tessarine (*.zmt)
.zmt
Tessarine.File
Archivo de Zemrik Tessarine</translation>
    </message>
    <message>
        <source>The Clipboard is in use by another application. Try again, or close all other applications first.</source>
        <comment>129</comment>
        <translation>Otra aplicación está usando el portapapeles. Vuelva a intentarlo o cierre antes todas las demás aplicaciones.</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>130</comment>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>131</comment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>132</comment>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Uncompleted Tasks</source>
        <comment>134</comment>
        <translation>Tareas no completadas</translation>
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
        <translation>El evento del diario no tiene descripción. Escriba algún texto antes de continuar.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected diary event?</source>
        <comment>141</comment>
        <translation>¿Seguro que desea eliminar el evento del diario seleccionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected item?</source>
        <comment>142</comment>
        <translation>¿Seguro que desea eliminar el elemento seleccionado?</translation>
    </message>
    <message>
        <source>The task has no description. Please type some text before continuing.</source>
        <comment>143</comment>
        <translation>La tarea no tiene descripción. Escriba algún texto antes de continuar.</translation>
    </message>
    <message>
        <source>Task Properties</source>
        <comment>144</comment>
        <translation>Propiedades de la tarea</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected task?</source>
        <comment>147</comment>
        <translation>¿Seguro que desea eliminar la tarea seleccionada?</translation>
    </message>
    <message>
        <source>Highest Priority</source>
        <comment>148</comment>
        <translation>Prioridad máxima</translation>
    </message>
    <message>
        <source>High Priority</source>
        <comment>149</comment>
        <translation>Prioridad alta</translation>
    </message>
    <message>
        <source>Normal Priority</source>
        <comment>150</comment>
        <translation>Prioridad normal</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <comment>151</comment>
        <translation>Prioridad baja</translation>
    </message>
    <message>
        <source>Lowest Priority</source>
        <comment>152</comment>
        <translation>Prioridad mínima</translation>
    </message>
    <message>
        <source>Address Properties</source>
        <comment>153</comment>
        <translation>Propiedades de la dirección</translation>
    </message>
    <message>
        <source>The address has no name. Please type a name before continuing.</source>
        <comment>154</comment>
        <translation>La dirección no tiene nombre. Escriba un nombre antes de continuar.</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>155</comment>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Tel</source>
        <comment>156</comment>
        <translation>Tel</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>157</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>158</comment>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Work</source>
        <comment>159</comment>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Mobile</source>
        <comment>160</comment>
        <translation>Móvil</translation>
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
        <translation>Separados por comas (*.csv)|*.csv|Archivos de texto (*.asc;*.txt)|*.asc;*.txt|Intercambio de Schedule+ (*.sc2)|*.sc2|Todos los archivos (*.*)|*.*|</translation>
    </message>
    <message>
        <source>The repeat until date occurs before the event start date.
Type a date that is after %1.</source>
        <comment>165</comment>
        <translation>La fecha final de la repetición es anterior a la fecha de inicio del evento.
Escriba una fecha posterior al %1.</translation>
    </message>
    <message>
        <source>The address has no name. Please type a name or company name before continuing.</source>
        <comment>166</comment>
        <translation>La dirección no tiene nombre. Escriba un nombre o el de una empresa antes de continuar.</translation>
    </message>
    <message>
        <source>%#d %B %Y</source>
        <comment>167</comment>
        <translation>%#d %B %Y</translation>
    </message>
    <message>
        <source>The Clipboard contains the wrong type of information. Tessarine only supports text from other applications.</source>
        <comment>168</comment>
        <translation>El portapapeles contiene información de un tipo no válido. Tessarine solo admite texto de otras aplicaciones.</translation>
    </message>
    <message>
        <source>New event</source>
        <comment>169</comment>
        <translation>Evento nuevo</translation>
    </message>
    <message>
        <source>New task</source>
        <comment>170</comment>
        <translation>Tarea nueva</translation>
    </message>
    <message>
        <source>The Clipboard contains information from the wrong section. Only diary events and tasks can be copied between sections.</source>
        <comment>171</comment>
        <translation>El portapapeles contiene información de otra sección. Solo los eventos del diario y las tareas pueden copiarse de una sección a otra.</translation>
    </message>
    <message>
        <source> a and de on </source>
        <comment>172</comment>
        <translation> a y de en </translation>
    </message>
    <message>
        <source>The selected print range is empty. Try again with a different range.</source>
        <comment>175</comment>
        <translation>El intervalo de impresión seleccionado está vacío. Vuelva a intentarlo con otro intervalo.</translation>
    </message>
    <message>
        <source>Completed Tasks</source>
        <comment>176</comment>
        <translation>Tareas completadas</translation>
    </message>
    <message>
        <source>Overdue Tasks</source>
        <comment>177</comment>
        <translation>Tareas atrasadas</translation>
    </message>
    <message>
        <source>%A %#d %B %Y</source>
        <comment>178</comment>
        <translation>%A %#d %B %Y</translation>
    </message>
    <message>
        <source>Unable to play the selected sound. The file may be of the wrong type, or it does not exist.</source>
        <comment>179</comment>
        <translation>No se puede reproducir el sonido seleccionado. Puede que el archivo sea de un tipo no válido o que no exista.</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <comment>180</comment>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>181</comment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Incorrect snooze delay. Type a number between 1 and 99.</source>
        <comment>182</comment>
        <translation>El retraso para posponer no es válido. Escriba un número entre 1 y 99.</translation>
    </message>
    <message>
        <source>There are %d reminder(s) remaining.
Are you sure you want to ignore them?</source>
        <comment>183</comment>
        <translation>Quedan %d aviso(s).
¿Seguro que desea ignorarlos?</translation>
    </message>
    <message>
        <source>none</source>
        <comment>184</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Printed with Zemrik® Tessarine 1.0</source>
        <comment>185</comment>
        <translation>Impreso con Zemrik® Tessarine 1.0</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>186</comment>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>The reminder time has already passed. Do you want to insert the event anyway?</source>
        <comment>189</comment>
        <translation>La hora del aviso ya ha pasado. ¿Desea insertar el evento de todos modos?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear repeated occurrences of this item?</source>
        <comment>190</comment>
        <translation>¿Seguro que desea quitar las repeticiones de este elemento?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the reminder for this item?</source>
        <comment>191</comment>
        <translation>¿Seguro que desea quitar el aviso de este elemento?</translation>
    </message>
    <message>
        <source>Today&apos;s Fortune Cookie...</source>
        <comment>240</comment>
        <translation>La galleta de la fortuna de hoy...</translation>
    </message>
    <message>
        <source>Fortune Cookie file not found. You may need to re-install Zemrik Tessarine.</source>
        <comment>241</comment>
        <translation>No se encuentra el archivo de galletas de la fortuna. Puede que tenga que volver a instalar Zemrik Tessarine.</translation>
    </message>
    <message>
        <source>Fortune Cookie file is unreadable. You may need to re-install Zemrik Tessarine.</source>
        <comment>242</comment>
        <translation>No se puede leer el archivo de galletas de la fortuna. Puede que tenga que volver a instalar Zemrik Tessarine.</translation>
    </message>
    <message>
        <source>Imports information into the current file</source>
        <comment>32771</comment>
        <translation>Importa información en el archivo actual</translation>
    </message>
    <message>
        <source>Exports information from the current file</source>
        <comment>32772</comment>
        <translation>Exporta información del archivo actual</translation>
    </message>
    <message>
        <source>Turns to the start of the next Supplement
Next Supplement</source>
        <comment>32851</comment>
        <translation>Lleva al principio del suplemento siguiente
Suplemento siguiente</translation>
    </message>
    <message>
        <source>Turns to the start of the previous Supplement
Previous Supplement</source>
        <comment>32852</comment>
        <translation>Lleva al principio del suplemento anterior
Suplemento anterior</translation>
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
        <translation>miércoles, 27 de septiembre de 1996</translation>
    </message>
    <message>
        <source>The diary event has no start date. Please type a date before continuing.</source>
        <comment>61000</comment>
        <translation>El evento del diario no tiene fecha de inicio. Escriba una fecha antes de continuar.</translation>
    </message>
    <message>
        <source>The repeat until date falls within the event&apos;s first occurrence.
Type a date that is after %1.</source>
        <comment>61001</comment>
        <translation>La fecha final de la repetición cae dentro de la primera vez que ocurre el evento.
Escriba una fecha posterior al %1.</translation>
    </message>
    <message>
        <source>Unable to read from %1, you are not allowed to read it.</source>
        <comment>61100</comment>
        <translation>No se puede leer %1: no tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <comment>61101</comment>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is a device, a pipe or a socket, not a file.</source>
        <comment>61102</comment>
        <translation>No se puede leer %1: es un dispositivo, una tubería o un socket, no un archivo.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is too large.</source>
        <comment>61103</comment>
        <translation>No se puede leer %1: es demasiado grande.</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <comment>61110</comment>
        <translation>Imprimir en archivo PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <comment>61111</comment>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer %1 could not print. Check that it is ready, then try again.</source>
        <comment>61112</comment>
        <translation>La impresora %1 no ha podido imprimir. Compruebe que está preparada y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Page too big to fit</source>
        <comment>61120</comment>
        <translation>La página no cabe</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <comment>61121</comment>
        <translation>Imprimir en archivo PDF</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <comment>61140</comment>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <comment>61141</comment>
        <translation>Archivos vCard (*.vcf)</translation>
    </message>
    <message>
        <source>vCard 4.0 files (*.vcf)</source>
        <comment>61142</comment>
        <translation>Archivos vCard 4.0 (*.vcf)</translation>
    </message>
    <message>
        <source>Imported from %1:</source>
        <comment>61143</comment>
        <translation>Importado de %1:</translation>
    </message>
    <message>
        <source>Diary events: %1, repeating: %2</source>
        <comment>61144</comment>
        <translation>Eventos del diario: %1; con repetición: %2</translation>
    </message>
    <message>
        <source>Repeating events the planner cannot repeat: %1, added as single events: %2</source>
        <comment>61145</comment>
        <translation>Eventos con una repetición que la agenda no puede seguir: %1; añadidos como eventos sueltos: %2</translation>
    </message>
    <message>
        <source>Reminders: %1</source>
        <comment>61146</comment>
        <translation>Avisos: %1</translation>
    </message>
    <message>
        <source>Tasks: %1</source>
        <comment>61147</comment>
        <translation>Tareas: %1</translation>
    </message>
    <message>
        <source>Addresses: %1</source>
        <comment>61148</comment>
        <translation>Direcciones: %1</translation>
    </message>
    <message>
        <source>Not carried:</source>
        <comment>61149</comment>
        <translation>No traspasado:</translation>
    </message>
    <message>
        <source>Events and dates outside the years 1980 to 2030: %1</source>
        <comment>61150</comment>
        <translation>Eventos y fechas fuera de los años 1980 a 2030: %1</translation>
    </message>
    <message>
        <source>Alarms (an event keeps one display alarm before its start): %1</source>
        <comment>61151</comment>
        <translation>Alarmas (un evento conserva un aviso en pantalla antes de su inicio): %1</translation>
    </message>
    <message>
        <source>%2 properties: %1</source>
        <comment>61152</comment>
        <translation>Propiedades (%2): %1</translation>
    </message>
    <message>
        <source>Photos: %1</source>
        <comment>61153</comment>
        <translation>Fotos: %1</translation>
    </message>
    <message>
        <source>%2 entries: %1</source>
        <comment>61154</comment>
        <translation>Entradas (%2): %1</translation>
    </message>
    <message>
        <source>Times of day of task due dates (a task keeps the day): %1</source>
        <comment>61155</comment>
        <translation>Horas del día de las fechas de vencimiento de las tareas (una tarea conserva el día): %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2
Nothing was imported.</source>
        <comment>61156</comment>
        <translation>No se puede importar %1: %2
No se ha importado nada.</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <comment>61157</comment>
        <translation>no es un archivo iCalendar.</translation>
    </message>
    <message>
        <source>it is not a vCard file.</source>
        <comment>61158</comment>
        <translation>no es un archivo vCard.</translation>
    </message>
    <message>
        <source>a line is damaged (%1).</source>
        <comment>61159</comment>
        <translation>hay una línea dañada (%1).</translation>
    </message>
    <message>
        <source>it holds more entries than the planner can take.</source>
        <comment>61161</comment>
        <translation>contiene más entradas de las que admite la agenda.</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <comment>61162</comment>
        <translation>Lugar: %1</translation>
    </message>
    <message>
        <source>Times in time zones this computer does not know (read as wall-clock times): %1</source>
        <comment>61164</comment>
        <translation>Horas en zonas horarias que este equipo no conoce (leídas como hora local): %1</translation>
    </message>
    <message>
        <source>a card is not closed.</source>
        <comment>61165</comment>
        <translation>una tarjeta no está cerrada.</translation>
    </message>
    <message>
        <source>line %1 cannot be read.</source>
        <comment>61166</comment>
        <translation>no se puede leer la línea %1.</translation>
    </message>
    <message>
        <source>it is not an iCalendar (.ics), vCard (.vcf) or address text (.csv, .txt) file.</source>
        <comment>61167</comment>
        <translation>no es un archivo iCalendar (.ics), vCard (.vcf) ni de texto de direcciones (.csv, .txt).</translation>
    </message>
    <message>
        <source>other</source>
        <comment>61168</comment>
        <translation>otras</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>61170</comment>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>61171</comment>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <comment>61172</comment>
        <translation>Insertar %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <comment>61173</comment>
        <translation>Modificar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>61174</comment>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <comment>61175</comment>
        <translation>Cortar %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <comment>61176</comment>
        <translation>Pegar %1</translation>
    </message>
    <message>
        <source>Event</source>
        <comment>61177</comment>
        <translation>evento</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>61178</comment>
        <translation>tarea</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>61179</comment>
        <translation>dirección</translation>
    </message>
    <message>
        <source>Snooze Reminder</source>
        <comment>61180</comment>
        <translation>Posponer aviso</translation>
    </message>
    <message>
        <source>Dismiss Reminders</source>
        <comment>61181</comment>
        <translation>Descartar avisos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Diary Theme not found. You may need to install this Diary Theme on your computer.</source>
        <comment>61191</comment>
        <translation>No se encuentra el tema del diario «%1». Puede que tenga que instalar este tema del diario en el equipo.</translation>
    </message>
    <message>
        <source>* imported item *</source>
        <comment>61204</comment>
        <translation>* elemento importado *</translation>
    </message>
    <message>
        <source>at</source>
        <comment>61205</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>Works at</source>
        <comment>61206</comment>
        <translation>Trabaja en</translation>
    </message>
    <message>
        <source>Contact: </source>
        <comment>61207</comment>
        <translation>Contacto: </translation>
    </message>
    <message>
        <source>The planner file on disk has not been changed. To keep your work, choose Save As on the File menu and save the planner in another folder or on another disk.</source>
        <comment>61210</comment>
        <translation>El archivo de agenda del disco no ha cambiado. Para conservar su trabajo, elija Guardar como en el menú Archivo y guarde la agenda en otra carpeta o en otro disco.</translation>
    </message>
    <message>
        <source>Zemrik Tessarine did not close properly. Changes to %1 were kept at %2 but never saved.

Do you want to restore them? If not, they are kept with the planner&apos;s backups (Revert to Backup on the File menu).</source>
        <comment>61211</comment>
        <translation>Zemrik Tessarine no se cerró correctamente. Los cambios en %1 se conservaron en %2, pero nunca se guardaron.

¿Desea recuperarlos? Si no, se conservan con las copias de seguridad de la agenda (Restaurar copia de seguridad en el menú Archivo).</translation>
    </message>
    <message>
        <source>No earlier versions of %1 have been kept yet. A backup is kept each time you save the planner.</source>
        <comment>61212</comment>
        <translation>Todavía no se ha conservado ninguna versión anterior de %1. Cada vez que guarda la agenda se conserva una copia de seguridad.</translation>
    </message>
    <message>
        <source>The kept changes could not be read and have been discarded.</source>
        <comment>61213</comment>
        <translation>No se han podido leer los cambios conservados y se han descartado.</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <comment>61214</comment>
        <translation>Encontrados: %1.</translation>
    </message>
    <message>
        <source>No diary event, task or address holds &quot;%1&quot;.</source>
        <comment>61215</comment>
        <translation>Ningún evento del diario, tarea ni dirección contiene «%1».</translation>
    </message>
    <message>
        <source>(no due date)</source>
        <comment>61216</comment>
        <translation>(sin fecha de vencimiento)</translation>
    </message>
    <message>
        <source>Entries and lines too damaged to read: %1</source>
        <comment>61220</comment>
        <translation>Entradas y líneas demasiado dañadas para leerlas: %1</translation>
    </message>
    <message>
        <source>Repeat rules too fine to follow to their end, followed part of the way: %1</source>
        <comment>61221</comment>
        <translation>Reglas de repetición demasiado finas para seguirlas hasta el final, seguidas en parte: %1</translation>
    </message>
    <message>
        <source>Already in the planner, updated: %1</source>
        <comment>61222</comment>
        <translation>Ya estaban en la agenda, actualizadas: %1</translation>
    </message>
    <message>
        <source>Already in the planner, unchanged: %1</source>
        <comment>61223</comment>
        <translation>Ya estaban en la agenda, sin cambios: %1</translation>
    </message>
    <message>
        <source>the import was cancelled.</source>
        <comment>61224</comment>
        <translation>se canceló la importación.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <comment>61225</comment>
        <translation>Importando %1...</translation>
    </message>
    <message>
        <source>Columns as %1 writes them</source>
        <comment>61250</comment>
        <translation>Columnas como las escribe %1</translation>
    </message>
    <message>
        <source>its first line names no column of an address book this planner knows.</source>
        <comment>61251</comment>
        <translation>su primera línea no nombra ninguna columna de una libreta de direcciones que esta agenda conozca.</translation>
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
        <translation>No se puede escribir en %1: su carpeta no existe.</translation>
    </message>
    <message>
        <source>To keep your work, choose Save As on the File menu and save the planner in another folder or on another disk.</source>
        <comment>61311</comment>
        <translation>Para conservar su trabajo, elija Guardar como en el menú Archivo y guarde la agenda en otra carpeta o en otro disco.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it holds more entries than the planner can take.</source>
        <comment>61312</comment>
        <translation>No se puede leer %1: contiene más entradas de las que admite la agenda.</translation>
    </message>
    <message>
        <source>This event repeats. Delete only this occurrence, this and the following occurrences, or the whole series?</source>
        <comment>61340</comment>
        <translation>Este evento se repite. ¿Desea eliminar solo esta repetición, esta y las siguientes, o toda la serie?</translation>
    </message>
    <message>
        <source>This event repeats. Cut only this occurrence, this and the following occurrences, or the whole series?</source>
        <comment>61341</comment>
        <translation>Este evento se repite. ¿Desea cortar solo esta repetición, esta y las siguientes, o toda la serie?</translation>
    </message>
    <message>
        <source>This event repeats. Change only this occurrence, this and the following occurrences, or the whole series?</source>
        <comment>61342</comment>
        <translation>Este evento se repite. ¿Desea cambiar solo esta repetición, esta y las siguientes, o toda la serie?</translation>
    </message>
    <message>
        <source>&amp;This occurrence</source>
        <comment>61343</comment>
        <translation>&amp;Esta repetición</translation>
    </message>
    <message>
        <source>This and &amp;following</source>
        <comment>61344</comment>
        <translation>Esta y las &amp;siguientes</translation>
    </message>
    <message>
        <source>The whole &amp;series</source>
        <comment>61345</comment>
        <translation>&amp;Toda la serie</translation>
    </message>
    <message>
        <source>This is not a date the planner can read.</source>
        <comment>61346</comment>
        <translation>La agenda no puede leer esta fecha.</translation>
    </message>
    <message>
        <source>Type a date between 1 January 1980 and 31 December 2030.</source>
        <comment>61347</comment>
        <translation>Escriba una fecha entre el 1 de enero de 1980 y el 31 de diciembre de 2030.</translation>
    </message>
    <message>
        <source>The event ends at %1, before it starts at %2. When does it end?</source>
        <comment>61348</comment>
        <translation>El evento termina a las %1, antes de empezar a las %2. ¿Cuándo termina?</translation>
    </message>
    <message>
        <source>Ends the &amp;next day</source>
        <comment>61349</comment>
        <translation>Termina al día &amp;siguiente</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <comment>61350</comment>
        <translation>Termina a las %1</translation>
    </message>
    <message>
        <source>&amp;Change the time</source>
        <comment>61351</comment>
        <translation>&amp;Cambiar la hora</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>61370</comment>
        <translation>vence hoy</translation>
    </message>
    <message>
        <source>The contact card on the Clipboard cannot be pasted: %1</source>
        <comment>61400</comment>
        <translation>No se puede pegar la tarjeta de contacto del portapapeles: %1</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <comment>61420</comment>
        <translation>+%1 más</translation>
    </message>
    <message>
        <source>Page %1</source>
        <comment>61421</comment>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>+%1 more lines</source>
        <comment>61422</comment>
        <translation>+%1 líneas más</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>61423</comment>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>61440</comment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Full address</source>
        <comment>61448</comment>
        <translation>Dirección completa</translation>
    </message>
    <message>
        <source>Compact address</source>
        <comment>61449</comment>
        <translation>Dirección compacta</translation>
    </message>
    <message>
        <source>Telephone list</source>
        <comment>61450</comment>
        <translation>Lista de teléfonos</translation>
    </message>
    <message>
        <source>Single page</source>
        <comment>61451</comment>
        <translation>Página única</translation>
    </message>
    <message>
        <source>Daily list</source>
        <comment>61452</comment>
        <translation>Lista diaria</translation>
    </message>
    <message>
        <source>One day</source>
        <comment>61453</comment>
        <translation>Un día</translation>
    </message>
    <message>
        <source>Five day</source>
        <comment>61454</comment>
        <translation>Cinco días</translation>
    </message>
    <message>
        <source>Seven day</source>
        <comment>61455</comment>
        <translation>Siete días</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <comment>61464</comment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Reminder...</source>
        <comment>61468</comment>
        <translation>Aviso...</translation>
    </message>
    <message>
        <source>No default printer selected. Please add a printer to your system and try again.</source>
        <comment>61471</comment>
        <translation>No hay ninguna impresora predeterminada. Añada una impresora al sistema y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 reminders while you were away</source>
        <comment>61500</comment>
        <translation>%1 avisos mientras no estaba</translation>
    </message>
    <message>
        <source>Snooze %1 %2</source>
        <comment>61501</comment>
        <translation>Posponer %1 %2</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>61502</comment>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>61503</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>61504</comment>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>&amp;Open Tessarine</source>
        <comment>61505</comment>
        <translation>&amp;Abrir Tessarine</translation>
    </message>
    <message>
        <source>&amp;New Event</source>
        <comment>61506</comment>
        <translation>&amp;Nuevo evento</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Agenda</source>
        <comment>61507</comment>
        <translation>&amp;Previsto para hoy</translation>
    </message>
    <message>
        <source>&amp;Snooze All</source>
        <comment>61508</comment>
        <translation>Posponer &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>61509</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Start with the &amp;Desktop</source>
        <comment>61510</comment>
        <translation>Iniciar con el &amp;escritorio</translation>
    </message>
    <message>
        <source>Keep Tessarine running when its window is closed, so that reminders still ring?</source>
        <comment>61511</comment>
        <translation>¿Desea que Tessarine siga en marcha cuando se cierre su ventana, para que los avisos sigan sonando?</translation>
    </message>
    <message>
        <source>Tessarine keeps running, so that reminders still ring. To get its window back, start Tessarine again.</source>
        <comment>61512</comment>
        <translation>Tessarine sigue en marcha para que los avisos sigan sonando. Para recuperar su ventana, vuelva a iniciar Tessarine.</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <comment>61513</comment>
        <translation>Nada previsto para hoy</translation>
    </message>
    <message>
        <source>Zemrik Tessarine: next reminder %1</source>
        <comment>61514</comment>
        <translation>Zemrik Tessarine: próximo aviso %1</translation>
    </message>
    <message>
        <source>Sections</source>
        <comment>61540</comment>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>today</source>
        <comment>61541</comment>
        <translation>hoy</translation>
    </message>
    <message>
        <source>overdue</source>
        <comment>61542</comment>
        <translation>atrasada</translation>
    </message>
    <message>
        <source>has a reminder</source>
        <comment>61543</comment>
        <translation>tiene aviso</translation>
    </message>
    <message>
        <source>has events</source>
        <comment>61544</comment>
        <translation>tiene eventos</translation>
    </message>
    <message>
        <source>completed</source>
        <comment>61545</comment>
        <translation>completada</translation>
    </message>
    <message>
        <source>Month calendar</source>
        <comment>61546</comment>
        <translation>Calendario del mes</translation>
    </message>
    <message>
        <source>marked</source>
        <comment>61547</comment>
        <translation>marcada</translation>
    </message>
    <message>
        <source>%1 (this planner&apos;s version: both sides changed it)</source>
        <comment>61570</comment>
        <translation>%1 (versión de esta agenda: se cambió en ambos lados)</translation>
    </message>
    <message>
        <source>Sent %1 new, %2 changed, %3 deleted; received %4 new, %5 changed, %6 deleted.</source>
        <comment>61571</comment>
        <translation>Enviados: %1 nuevos, %2 cambiados, %3 eliminados; recibidos: %4 nuevos, %5 cambiados, %6 eliminados.</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <comment>61572</comment>
        <translation>Cambiados en ambos lados, se conservan las dos versiones: %1</translation>
    </message>
    <message>
        <source>The server&apos;s copy holds more than the planner can: your change stays here only: %1</source>
        <comment>61573</comment>
        <translation>La copia del servidor contiene más de lo que admite la agenda; su cambio queda solo aquí: %1</translation>
    </message>
    <message>
        <source>The server listed the calendar as empty: nothing was deleted here.</source>
        <comment>61574</comment>
        <translation>El servidor presentó el calendario vacío: aquí no se ha eliminado nada.</translation>
    </message>
    <message>
        <source>The server holds another entry where %1 belongs. Nothing was changed.</source>
        <comment>61575</comment>
        <translation>El servidor tiene otra entrada donde corresponde %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The server keeps changing the entry %1. Sync again later.</source>
        <comment>61576</comment>
        <translation>El servidor no deja de cambiar la entrada %1. Vuelva a sincronizar más tarde.</translation>
    </message>
    <message>
        <source>The server&apos;s answer cannot be read (%1). Nothing was changed; try again later.</source>
        <comment>61577</comment>
        <translation>No se puede leer la respuesta del servidor (%1). No se ha cambiado nada; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The server refused the user name or password (401). Check them and try again.</source>
        <comment>61578</comment>
        <translation>El servidor ha rechazado el nombre de usuario o la contraseña (401). Compruébelos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The server does not let this account do that (403). Check the account&apos;s rights on the server.</source>
        <comment>61579</comment>
        <translation>El servidor no permite hacer eso a esta cuenta (403). Compruebe los permisos de la cuenta en el servidor.</translation>
    </message>
    <message>
        <source>The server has no collection at this address (404). Check the address.</source>
        <comment>61580</comment>
        <translation>El servidor no tiene ninguna colección en esta dirección (404). Compruebe la dirección.</translation>
    </message>
    <message>
        <source>Another program changed the entry at the same time (412). Sync again.</source>
        <comment>61581</comment>
        <translation>Otro programa ha cambiado la entrada al mismo tiempo (412). Vuelva a sincronizar.</translation>
    </message>
    <message>
        <source>The server has no room left (507). Free space on the server, then sync again.</source>
        <comment>61582</comment>
        <translation>Al servidor no le queda espacio (507). Libere espacio en el servidor y vuelva a sincronizar.</translation>
    </message>
    <message>
        <source>The server failed (%1). Nothing was changed; try again later.</source>
        <comment>61583</comment>
        <translation>Se ha producido un fallo en el servidor (%1). No se ha cambiado nada; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The server refused the request (%1).</source>
        <comment>61584</comment>
        <translation>El servidor ha rechazado la petición (%1).</translation>
    </message>
    <message>
        <source>The server cannot be reached: %1. Nothing was changed; check the address and the network, then try again.</source>
        <comment>61585</comment>
        <translation>No se puede conectar con el servidor: %1. No se ha cambiado nada; compruebe la dirección y la red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The server did not give the entry %1. Nothing was changed; try again later.</source>
        <comment>61586</comment>
        <translation>El servidor no ha entregado la entrada %1. No se ha cambiado nada; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>the server&apos;s address must use https (plain http only on this machine)</source>
        <comment>61587</comment>
        <translation>la dirección del servidor debe usar https (http sin cifrar solo en este equipo)</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <comment>61588</comment>
        <translation>la respuesta del servidor es demasiado grande</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <comment>61589</comment>
        <translation>el servidor no ha respondido a tiempo</translation>
    </message>
    <message>
        <source>The server sends the account to another server (%1); enter that address instead.</source>
        <comment>61590</comment>
        <translation>El servidor remite la cuenta a otro servidor (%1); escriba esa dirección en su lugar.</translation>
    </message>
    <message>
        <source>The server redirects too often.</source>
        <comment>61591</comment>
        <translation>El servidor redirige demasiadas veces.</translation>
    </message>
    <message>
        <source>The server shows no account at this address. Enter the address of the account&apos;s calendar or of the server&apos;s root.</source>
        <comment>61592</comment>
        <translation>El servidor no muestra ninguna cuenta en esta dirección. Escriba la dirección del calendario de la cuenta o la de la raíz del servidor.</translation>
    </message>
    <message>
        <source>The account has these collections:</source>
        <comment>61593</comment>
        <translation>La cuenta tiene estas colecciones:</translation>
    </message>
    <message>
        <source>the server&apos;s answer was cut short</source>
        <comment>61594</comment>
        <translation>la respuesta del servidor llegó incompleta</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <comment>61697</comment>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <comment>61698</comment>
        <translation>No se pudo guardar el documento.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <comment>61699</comment>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <comment>61705</comment>
        <translation>La orden ha fallado.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>61712</comment>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <comment>61714</comment>
        <translation>Escriba un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <comment>61824</comment>
        <translation>Formato de archivo inesperado.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <comment>61825</comment>
        <translation>%1
No se encuentra este archivo.
Compruebe que la ruta y el nombre del archivo son correctos.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <comment>61826</comment>
        <translation>El disco de destino está lleno.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <comment>61827</comment>
        <translation>No se puede leer %1: otra persona lo tiene abierto.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <comment>61828</comment>
        <translation>No se puede escribir en %1: es de solo lectura u otra persona lo tiene abierto.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reading %1.</source>
        <comment>61829</comment>
        <translation>Se ha producido un error inesperado al leer %1.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while writing %1.</source>
        <comment>61830</comment>
        <translation>Se ha producido un error inesperado al escribir %1.</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>62000</comment>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>This planner&apos;s version: both sides changed it.</source>
        <comment>62200</comment>
        <translation>Versión de esta agenda: se cambió en ambos lados.</translation>
    </message>
    <message>
        <source>--sync needs the collection&apos;s URL and a planner file; see --help</source>
        <comment>62201</comment>
        <translation>--sync necesita la URL de la colección y un archivo de agenda; consulte --help</translation>
    </message>
    <message>
        <source>--sync needs an https URL (plain http only to this machine): %1</source>
        <comment>62202</comment>
        <translation>--sync necesita una URL https (http sin cifrar solo hacia este equipo): %1</translation>
    </message>
    <message>
        <source>There is no calendar or address book at %1.</source>
        <comment>62203</comment>
        <translation>No hay ningún calendario ni libreta de direcciones en %1.</translation>
    </message>
    <message>
        <source>the answer declares a document type</source>
        <comment>62204</comment>
        <translation>la respuesta declara un tipo de documento</translation>
    </message>
    <message>
        <source>a value is too long</source>
        <comment>62205</comment>
        <translation>un valor es demasiado largo</translation>
    </message>
    <message>
        <source>the answer was cut short</source>
        <comment>62206</comment>
        <translation>la respuesta llegó incompleta</translation>
    </message>
    <message>
        <source>the answer is not well-formed XML: %1</source>
        <comment>62207</comment>
        <translation>la respuesta no es XML bien formado: %1</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <comment>62208</comment>
        <translation>la respuesta no es un multistatus de WebDAV</translation>
    </message>
    <message>
        <source>the answer nests too deep</source>
        <comment>62209</comment>
        <translation>la respuesta tiene demasiados niveles de anidamiento</translation>
    </message>
    <message>
        <source>the answer lists too many resources</source>
        <comment>62210</comment>
        <translation>la respuesta enumera demasiados recursos</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <comment>62211</comment>
        <translation>la respuesta es demasiado grande</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring (Secret Service) did not answer (%1), so the password was not kept. Start the keyring, for example GNOME Keyring, and try again; the planner never keeps passwords anywhere else.</source>
        <comment>62300</comment>
        <translation>El llavero del escritorio (Secret Service) no respondió (%1), así que no se guardó la contraseña. Inicie el llavero, por ejemplo GNOME Keyring, y vuelva a intentarlo; la agenda nunca guarda las contraseñas en ningún otro sitio.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring refused the password. Unlock the keyring and try again.</source>
        <comment>62301</comment>
        <translation>El llavero del escritorio rechazó la contraseña. Desbloquee el llavero y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The server answers: %1 calendars and %2 address books.</source>
        <comment>62302</comment>
        <translation>El servidor responde: %1 calendarios y %2 libretas de direcciones.</translation>
    </message>
    <message>
        <source>Save the planner before syncing it: a sync keeps what it knows beside the planner file.</source>
        <comment>62303</comment>
        <translation>Guarde la agenda antes de sincronizarla: la sincronización guarda lo que sabe junto al archivo de agenda.</translation>
    </message>
    <message>
        <source>No account has a calendar or address book chosen. Choose one in File &gt; Accounts.</source>
        <comment>62304</comment>
        <translation>Ninguna cuenta tiene elegido un calendario ni una libreta de direcciones. Elija uno en Archivo &gt; Cuentas.</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <comment>62305</comment>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>Synced at %1</source>
        <comment>62306</comment>
        <translation>Sincronizado: %1</translation>
    </message>
    <message>
        <source>Sync with %1 failed: %2</source>
        <comment>62307</comment>
        <translation>Falló la sincronización con %1: %2</translation>
    </message>
</context>
</TS>
