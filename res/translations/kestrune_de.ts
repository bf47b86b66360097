<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Kestrune</source>
        <translation>Über Kestrune</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Read This</source>
        <translation>Bitte lesen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CClockVoiceLanguageDlg</name>
    <message>
        <source>Clock Voice in a Language</source>
        <translation>Zeitansage in einer Sprache</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>&amp;Make Clock Voice</source>
        <translation>Zeitansage &amp;erstellen</translation>
    </message>
    <message>
        <source>The %1 clock voice is made; the spoken times use it from now on.</source>
        <translation>Die Zeitansage „%1“ ist erstellt; die gesprochenen Zeiten verwenden sie ab jetzt.</translation>
    </message>
    <message>
        <source>The Custom folder already holds %1 clock-voice files. Replace them?</source>
        <translation>Der Ordner „Custom“ enthält bereits %1 Dateien der Zeitansage. Ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Behalten</translation>
    </message>
</context>
<context>
    <name>CDisplayDialog</name>
    <message>
        <source>Start clock display</source>
        <translation>Startuhr-Anzeige</translation>
    </message>
    <message>
        <source>Shows the time of day, the countdown to the next start and the next message on any screen with a web browser.</source>
        <translation>Zeigt die Uhrzeit, den Countdown bis zum nächsten Start und die nächste Ansage auf jedem Bildschirm mit Webbrowser.</translation>
    </message>
    <message>
        <source>Open to the local network (phones, tablets, other computers)</source>
        <translation>Für das lokale Netzwerk öffnen (Telefone, Tablets, andere Computer)</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>The schedule has no start yet.</source>
        <translation>Der Zeitplan hat noch keinen Start.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Nicht aktiv.</translation>
    </message>
    <message>
        <source>Open &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in a browser.</source>
        <translation>Öffnen Sie &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in einem Browser.</translation>
    </message>
    <message>
        <source>Open to the &amp;Network</source>
        <translation>Für das &amp;Netzwerk öffnen</translation>
    </message>
    <message>
        <source>Serve the page to phones and other computers of the local network</source>
        <translation>Die Seite Telefonen und anderen Computern im lokalen Netzwerk anbieten</translation>
    </message>
    <message>
        <source>This computer only: it has no network address that a phone could reach.</source>
        <translation>Nur dieser Computer: er hat keine Netzwerkadresse, die ein Telefon erreichen könnte.</translation>
    </message>
    <message>
        <source>This computer only: phones and other computers cannot open this address.</source>
        <translation>Nur dieser Computer: Telefone und andere Computer können diese Adresse nicht öffnen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
</context>
<context>
    <name>CFolderDialog</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kestrune Help</source>
        <translation>Kestrune-Hilfe</translation>
    </message>
</context>
<context>
    <name>CKestruneApp</name>
    <message>
        <source>%1 was changed by another program after Kestrune read it. Saving here replaces that change with this window&apos;s configuration.</source>
        <translation>%1 wurde von einem anderen Programm geändert, nachdem Kestrune die Datei gelesen hat. Speichern ersetzt diese Änderung durch die Konfiguration dieses Fensters.</translation>
    </message>
    <message>
        <source>Save Over It</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>No file was chosen: the configuration is not saved yet.</source>
        <translation>Es wurde keine Datei gewählt: Die Konfiguration ist noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>The configuration could not be saved, and the changes made would be lost.</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden; die vorgenommenen Änderungen gingen verloren.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Anderswo speichern…</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Save the configuration elsewhere</source>
        <translation>Konfiguration anderswo speichern</translation>
    </message>
    <message>
        <source>Configuration (*.xml);;All files (*)</source>
        <translation>Konfiguration (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Kestrune is already open on the data folder %1. Use that window, or close it and start Kestrune again.</source>
        <translation>Kestrune ist bereits mit dem Datenordner %1 geöffnet. Verwenden Sie dieses Fenster, oder schließen Sie es und starten Sie Kestrune erneut.</translation>
    </message>
    <message>
        <source>Don&apos;t Save Now</source>
        <translation>Jetzt nicht speichern</translation>
    </message>
    <message>
        <source>The configuration could not be saved: the changes made since the last save are not kept yet.</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden: Die Änderungen seit dem letzten Speichern sind noch nicht gesichert.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>CKestruneDlg</name>
    <message>
        <source>%1 messages have no usable sound and are listed with length 0:</source>
        <translation>%1 Ansagen haben keinen brauchbaren Ton und stehen mit der Länge 0 in der Liste:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>Start &amp;list...</source>
        <translation>Start&amp;liste...</translation>
    </message>
    <message>
        <source>Import the start list and hear its call-ups</source>
        <translation>Die Startliste importieren und ihre Aufrufe anhören</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Create the recording</source>
        <translation>Die Aufnahme erstellen</translation>
    </message>
    <message>
        <source>Export files for current recording to a folder</source>
        <translation>Dateien der aktuellen Aufnahme in einen Ordner exportieren</translation>
    </message>
    <message>
        <source>Import data from a folder containing a Kestrune configuration</source>
        <translation>Daten aus einem Ordner mit einer Kestrune-Konfiguration importieren</translation>
    </message>
    <message>
        <source>Start clock &amp;display...</source>
        <translation>Startuhr-&amp;Anzeige...</translation>
    </message>
    <message>
        <source>Show the start clock on other screens</source>
        <translation>Die Startuhr auf anderen Bildschirmen zeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Ansage</translation>
    </message>
    <message>
        <source>&amp;Maintenance...</source>
        <translation>&amp;Aufräumen...</translation>
    </message>
    <message>
        <source>Remove unused messages</source>
        <translation>Unbenutzte Ansagen entfernen</translation>
    </message>
    <message>
        <source>&amp;Record Clock...</source>
        <translation>&amp;Zeitansage aufnehmen...</translation>
    </message>
    <message>
        <source>Re-record clock voice messages</source>
        <translation>Die Wörter der Zeitansage neu aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About Kestrune</source>
        <translation>Über Kestrune</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Max Duration</source>
        <translation>Max. Dauer</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Erklingt</translation>
    </message>
    <message>
        <source>A message must be selected</source>
        <translation>Eine Ansage muss ausgewählt sein</translation>
    </message>
    <message>
        <source>Unexpected error: </source>
        <translation>Unerwarteter Fehler: </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Von :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>every</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Ausgabedatei:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Ansage</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Next start + </source>
        <translation>Nächster Start + </translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>(re)Record Message</source>
        <translation>Ansage (neu) aufnehmen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Hour of the first start (0-23)</source>
        <translation>Stunde des ersten Starts (0-23)</translation>
    </message>
    <message>
        <source>Minute of the first start (0-59)</source>
        <translation>Minute des ersten Starts (0-59)</translation>
    </message>
    <message>
        <source>Hour of the last start (0-23)</source>
        <translation>Stunde des letzten Starts (0-23)</translation>
    </message>
    <message>
        <source>Minute of the last start (0-59)</source>
        <translation>Minute des letzten Starts (0-59)</translation>
    </message>
    <message>
        <source>Minutes between two starts (0-179)</source>
        <translation>Minuten zwischen zwei Starts (0-179)</translation>
    </message>
    <message>
        <source>Seconds between two starts (0-59)</source>
        <translation>Sekunden zwischen zwei Starts (0-59)</translation>
    </message>
    <message>
        <source>The file Create makes: a name ending .mp3 or .wav</source>
        <translation>Die Datei, die „Erstellen“ erzeugt: ein Name auf .mp3 oder .wav</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Die Ausgabedatei wählen</translation>
    </message>
    <message>
        <source>The messages of each interval, in the order they sound</source>
        <translation>Die Ansagen jedes Intervalls in der Reihenfolge, in der sie erklingen</translation>
    </message>
    <message>
        <source>Remove the selected messages from the schedule</source>
        <translation>Die ausgewählten Ansagen aus dem Zeitplan entfernen</translation>
    </message>
    <message>
        <source>Change the timing of the selected message</source>
        <translation>Den Zeitpunkt der ausgewählten Ansage ändern</translation>
    </message>
    <message>
        <source>Add a message that sounds right after the selected one</source>
        <translation>Eine Ansage hinzufügen, die direkt nach der ausgewählten erklingt</translation>
    </message>
    <message>
        <source>Create the output file for the whole schedule</source>
        <translation>Die Ausgabedatei für den ganzen Zeitplan erstellen</translation>
    </message>
    <message>
        <source>Play the output file with the desktop&apos;s player</source>
        <translation>Die Ausgabedatei mit dem Player des Desktops abspielen</translation>
    </message>
    <message>
        <source>Sound a recording, or the time of the next minute</source>
        <translation>Eine Aufnahme abspielen oder die Zeit der nächsten Minute ansagen</translation>
    </message>
    <message>
        <source>The recording or spoken time to sound</source>
        <translation>Die Aufnahme oder gesprochene Zeit, die erklingen soll</translation>
    </message>
    <message>
        <source>Speak the time of the next start plus some minutes</source>
        <translation>Die Zeit des nächsten Starts plus einige Minuten ansagen</translation>
    </message>
    <message>
        <source>Minutes added to the next start</source>
        <translation>Minuten, die zum nächsten Start addiert werden</translation>
    </message>
    <message>
        <source>Sound at a moment within each interval</source>
        <translation>Zu einem Zeitpunkt in jedem Intervall erklingen</translation>
    </message>
    <message>
        <source>Whether the message starts or finishes at that moment</source>
        <translation>Ob die Ansage zu diesem Zeitpunkt beginnt oder endet</translation>
    </message>
    <message>
        <source>Minutes into the interval (0-59)</source>
        <translation>Minuten im Intervall (0-59)</translation>
    </message>
    <message>
        <source>Seconds into the interval (0-59)</source>
        <translation>Sekunden im Intervall (0-59)</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Zehntelsekunden</translation>
    </message>
    <message>
        <source>Sound right after another message</source>
        <translation>Direkt nach einer anderen Ansage erklingen</translation>
    </message>
    <message>
        <source>The message this one follows</source>
        <translation>Die Ansage, auf die diese folgt</translation>
    </message>
    <message>
        <source>Add the message to the schedule; in Update mode, change it</source>
        <translation>Die Ansage dem Zeitplan hinzufügen; im Änderungsmodus sie ändern</translation>
    </message>
    <message>
        <source>Leave Update mode without changing the message (Escape)</source>
        <translation>Änderungsmodus verlassen, ohne die Ansage zu ändern (Escape)</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Leuchtet während der Aufnahme</translation>
    </message>
    <message>
        <source>Name of the recording to make, play or change</source>
        <translation>Name der Aufnahme zum Aufnehmen, Abspielen oder Ändern</translation>
    </message>
    <message>
        <source>Record from the microphone under this name</source>
        <translation>Unter diesem Namen vom Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Play this recording</source>
        <translation>Diese Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Make this recording louder</source>
        <translation>Diese Aufnahme lauter machen</translation>
    </message>
    <message>
        <source>Make this recording quieter</source>
        <translation>Diese Aufnahme leiser machen</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>After %1 +%2</source>
        <translation>Nach %1 +%2</translation>
    </message>
    <message>
        <source>Finishing %1</source>
        <translation>Endet %1</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>Beginnt %1</translation>
    </message>
    <message>
        <source> (outside the interval: not heard)</source>
        <translation> (außerhalb des Intervalls: nicht hörbar)</translation>
    </message>
    <message>
        <source>Couldn&apos;t add new recording: </source>
        <translation>Neue Aufnahme konnte nicht hinzugefügt werden: </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete items : %1. Some recording runs after them.</source>
        <translation>Einträge konnten nicht gelöscht werden: %1. Eine Aufnahme folgt auf sie.</translation>
    </message>
    <message>
        <source>no program to play %1 files is set up on this desktop</source>
        <translation>auf diesem Desktop ist kein Programm zum Abspielen von %1-Dateien eingerichtet</translation>
    </message>
    <message>
        <source>the desktop could not start a program to play it</source>
        <translation>der Desktop konnte kein Programm zum Abspielen starten</translation>
    </message>
    <message>
        <source>Recording Creation</source>
        <translation>Erstellung der Aufnahme</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 wurde erstellt.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>%1 kann nicht abgespielt werden: %2.</translation>
    </message>
    <message>
        <source>Make a recording of this name from a typed text</source>
        <translation>Eine Aufnahme dieses Namens aus einem getippten Text erstellen</translation>
    </message>
    <message>
        <source>Export to new folder</source>
        <translation>In neuen Ordner exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 already holds a configuration. Replace it?</source>
        <translation>%1 enthält bereits eine Konfiguration. Ersetzen?</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>Sound recording is not available.</source>
        <translation>Tonaufnahme ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Au&amp;fnahme beenden</translation>
    </message>
    <message>
        <source>No recording selected</source>
        <translation>Keine Aufnahme ausgewählt</translation>
    </message>
    <message>
        <source>Message %1: Recording doesn&apos;t exist</source>
        <translation>Ansage %1: Die Aufnahme existiert nicht</translation>
    </message>
    <message>
        <source>From, hour</source>
        <translation>Von, Stunde</translation>
    </message>
    <message>
        <source>From, minutes</source>
        <translation>Von, Minuten</translation>
    </message>
    <message>
        <source>To, hour</source>
        <translation>Bis, Stunde</translation>
    </message>
    <message>
        <source>To, minutes</source>
        <translation>Bis, Minuten</translation>
    </message>
    <message>
        <source>Every, minutes</source>
        <translation>Alle, Minuten</translation>
    </message>
    <message>
        <source>Every, seconds</source>
        <translation>Alle, Sekunden</translation>
    </message>
    <message>
        <source>Offset, minutes</source>
        <translation>Versatz, Minuten</translation>
    </message>
    <message>
        <source>Offset, seconds</source>
        <translation>Versatz, Sekunden</translation>
    </message>
    <message>
        <source>Offset, tenths</source>
        <translation>Versatz, Zehntel</translation>
    </message>
    <message>
        <source>Next start +, minutes</source>
        <translation>Nächster Start +, Minuten</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <source>Play on &amp;time...</source>
        <translation>&amp;Zeitgenau abspielen...</translation>
    </message>
    <message>
        <source>Play the output in step with the clock</source>
        <translation>Die Ausgabe im Takt mit der Uhr abspielen</translation>
    </message>
    <message>
        <source>Sound de&amp;vice...</source>
        <translation>Audio&amp;gerät...</translation>
    </message>
    <message>
        <source>Choose the ALSA device that records and plays on time</source>
        <translation>Das ALSA-Gerät wählen, das aufnimmt und zeitgenau abspielt</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>says the start&apos;s time</source>
        <translation>sagt die Startzeit an</translation>
    </message>
    <message>
        <source>Create makes %1</source>
        <translation>Erstellen erzeugt %1</translation>
    </message>
    <message>
        <source>Recording and playing on time use the ALSA device &quot;%1&quot;.</source>
        <translation>Aufnahme und zeitgenaues Abspielen verwenden das ALSA-Gerät „%1“.</translation>
    </message>
    <message>
        <source>Sound Device</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <source>ALSA device to record from and to play on time:</source>
        <translation>ALSA-Gerät für Aufnahme und zeitgenaues Abspielen:</translation>
    </message>
    <message>
        <source>No sound input could be opened on the ALSA device &quot;%1&quot; (%2). Connect a microphone, or choose another device with File &gt; Sound device.</source>
        <translation>Am ALSA-Gerät „%1“ konnte kein Toneingang geöffnet werden (%2). Schließen Sie ein Mikrofon an oder wählen Sie unter Datei &gt; Audiogerät ein anderes Gerät.</translation>
    </message>
    <message>
        <source>No sound output could be opened on the ALSA device &quot;%1&quot; (%2). Connect speakers or headphones, or choose another device with File &gt; Sound device.</source>
        <translation>Am ALSA-Gerät „%1“ konnte kein Tonausgang geöffnet werden (%2). Schließen Sie Lautsprecher oder Kopfhörer an oder wählen Sie unter Datei &gt; Audiogerät ein anderes Gerät.</translation>
    </message>
    <message>
        <source>Play on time</source>
        <translation>Zeitgenau abspielen</translation>
    </message>
    <message>
        <source>Play the output so that each message sounds at its moment by the clock</source>
        <translation>Die Ausgabe so abspielen, dass jede Ansage zu ihrem Zeitpunkt nach der Uhr erklingt</translation>
    </message>
    <message>
        <source>says the start&apos;s time + %1 min</source>
        <translation>sagt die Startzeit + %1 Min. an</translation>
    </message>
    <message>
        <source>%1: %2 for the %3 start</source>
        <translation>%1: %2 für den Start um %3</translation>
    </message>
    <message>
        <source>%1: %2 at %3</source>
        <translation>%1: %2 um %3</translation>
    </message>
    <message>
        <source>%1 is placed at %2, but the starts are only %3 apart: it falls outside the interval and is not heard.</source>
        <translation>%1 liegt bei %2, aber die Starts sind nur %3 auseinander: Die Ansage fällt aus dem Intervall und ist nicht zu hören.</translation>
    </message>
    <message>
        <source>This spoken time is not a start: it %1, and the starts are %2 apart. Set its minutes to a multiple of the interval to speak a start&apos;s time.</source>
        <translation>Diese Zeitansage ist kein Start: Sie %1, und die Starts sind %2 auseinander. Setzen Sie ihre Minuten auf ein Vielfaches des Intervalls, damit sie die Zeit eines Starts ansagt.</translation>
    </message>
    <message>
        <source>It %1.</source>
        <translation>Sie %1.</translation>
    </message>
    <message>
        <source>Delete %1 from the schedule?</source>
        <translation>%1 aus dem Zeitplan löschen?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>Output File: the name must end in .wav or .mp3.</source>
        <translation>Ausgabedatei: Der Name muss auf .wav oder .mp3 enden.</translation>
    </message>
    <message>
        <source>Every, minutes: the interval between starts must be longer than zero.</source>
        <translation>Alle, Minuten: Der Abstand zwischen den Starts muss größer als null sein.</translation>
    </message>
    <message>
        <source>1 message</source>
        <translation>1 Ansage</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 Ansagen</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 Klang</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 Klänge</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>%1 already holds other files. Export into it? Its files stay; sounds of the same names are copied beside them.</source>
        <translation>%1 enthält bereits andere Dateien. Dorthin exportieren? Die vorhandenen Dateien bleiben; gleichnamige Klänge werden daneben kopiert.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Exported the schedule (%1) and its sounds to %2.</source>
        <translation>Zeitplan (%1) und seine Klänge wurden nach %2 exportiert.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and adds %3.</source>
        <translation>Aus %1 importieren?
Dies ersetzt den Zeitplan (%2) und fügt %3 hinzu.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and the sounds of the same names: %3.</source>
        <translation>Aus %1 importieren?
Dies ersetzt den Zeitplan (%2) und die gleichnamigen Klänge: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Imported the schedule (%1) and %2 from %3.</source>
        <translation>Zeitplan (%1) und %2 wurden aus %3 importiert.</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Au&amp;fnehmen</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with a new recording from the microphone?</source>
        <translation>Eine Aufnahme namens „%1“ existiert bereits. Durch eine neue Aufnahme vom Mikrofon ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder.</source>
        <translation>„%1“ ist um %2 % lauter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % softer.</source>
        <translation>„%1“ ist um %2 % leiser.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is as loud as it can be: %2 % more would clip it by %3 dB. Nothing was changed.</source>
        <translation>„%1“ ist so laut wie möglich: %2 % mehr würden sie um %3 dB übersteuern. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder, as loud as it can be: %3 % would have clipped it by %4 dB.</source>
        <translation>„%1“ ist um %2 % lauter und damit so laut wie möglich: %3 % hätten sie um %4 dB übersteuert.</translation>
    </message>
    <message>
        <source>The event&apos;s sound is playing on time. Stop it and leave Kestrune?</source>
        <translation>Der Ton der Veranstaltung wird zeitgenau abgespielt. Anhalten und Kestrune beenden?</translation>
    </message>
    <message>
        <source>&amp;Stop and Leave</source>
        <translation>&amp;Anhalten und beenden</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Weiter abspielen</translation>
    </message>
    <message>
        <source>Dela&amp;y every start...</source>
        <translation>Jeden Start &amp;verschieben...</translation>
    </message>
    <message>
        <source>Move every start and the start list later or earlier</source>
        <translation>Jeden Start und die Startliste später oder früher legen</translation>
    </message>
    <message>
        <source>Delay every start</source>
        <translation>Jeden Start verschieben</translation>
    </message>
    <message>
        <source>Minutes to delay every start (negative: earlier):</source>
        <translation>Minuten, um die jeder Start verschoben wird (negativ: früher):</translation>
    </message>
    <message>
        <source>Move every start by %1 minutes, the start list&apos;s times with them? A playing takes the change over.</source>
        <translation>Jeden Start um %1 Minuten verschieben, die Zeiten der Startliste mit? Eine laufende Wiedergabe übernimmt die Änderung.</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>Before each start, minutes</source>
        <translation>Vor jedem Start, Minuten</translation>
    </message>
    <message>
        <source>Before each start, seconds</source>
        <translation>Vor jedem Start, Sekunden</translation>
    </message>
    <message>
        <source>Before each start, tenths</source>
        <translation>Vor jedem Start, Zehntel</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the call-up: </source>
        <translation>Der Aufruf konnte nicht hinzugefügt werden: </translation>
    </message>
    <message>
        <source>There is no start list yet: import one with File &gt; Start list... so that the call-up has names to call.</source>
        <translation>Es gibt noch keine Startliste: Importieren Sie eine mit Datei &gt; Startliste..., damit der Aufruf Namen aufrufen kann.</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the call-up: </source>
        <translation>Der Aufruf konnte nicht geändert werden: </translation>
    </message>
    <message>
        <source>Call-up</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>Min:Sek</translation>
    </message>
    <message>
        <source>Speak the start list&apos;s entries of each start, before it</source>
        <translation>Vor jedem Start die Einträge der Startliste für diesen Start sprechen</translation>
    </message>
    <message>
        <source>What is said for each entry: {time}, {bib}, {name}, {class}, {club} and {course}; empty: the language&apos;s usual words</source>
        <translation>Was für jeden Eintrag gesagt wird: {time}, {bib}, {name}, {class}, {club} und {course}; leer: die üblichen Worte der Sprache</translation>
    </message>
    <message>
        <source>The language the call-up speaks, clock times included</source>
        <translation>Die Sprache des Aufrufs, Uhrzeiten eingeschlossen</translation>
    </message>
    <message>
        <source>The voice that speaks the call-up</source>
        <translation>Die Stimme, die den Aufruf spricht</translation>
    </message>
    <message>
        <source>A call-up sounds this long before each start</source>
        <translation>Ein Aufruf erklingt so lange vor jedem Start</translation>
    </message>
    <message>
        <source>Minutes and seconds before the start, as 3:00 or 2:30.5</source>
        <translation>Minuten und Sekunden vor dem Start, etwa 3:00 oder 2:30.5</translation>
    </message>
    <message>
        <source>%1 before each start, calls up: %2</source>
        <translation>%1 vor jedem Start, ruft auf: %2</translation>
    </message>
    <message>
        <source>&amp;Undo Amplify or Dampen</source>
        <translation>&amp;Lauter/Leiser rückgängig</translation>
    </message>
    <message>
        <source>Put the recording back as it was before the last Amplify or Dampen</source>
        <translation>Die Aufnahme so zurückholen, wie sie vor dem letzten Lauter oder Leiser war</translation>
    </message>
    <message>
        <source>%1 undoes it.</source>
        <translation>%1 macht es rückgängig.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since its volume was changed; it is kept as it is now.</source>
        <translation>„%1“ hat sich seit der Lautstärkeänderung geändert; es bleibt, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be put back: %2</source>
        <translation>„%1“ konnte nicht zurückgeholt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last Amplify or Dampen.</source>
        <translation>„%1“ ist wieder so wie vor dem letzten Lauter oder Leiser.</translation>
    </message>
    <message>
        <source>&amp;Create and Play</source>
        <translation>&amp;Erstellen und abspielen</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Play</source>
        <translation>&amp;Nicht abspielen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hi&amp;nzufügen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Add Af&amp;ter</source>
        <translation>Dana&amp;ch einfügen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ab&amp;spielen</translation>
    </message>
    <message>
        <source>Play o&amp;n time</source>
        <translation>&amp;Zeitgenau abspielen</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <source>Ampl&amp;ify</source>
        <translation>Lau&amp;ter</translation>
    </message>
    <message>
        <source>Damp&amp;en</source>
        <translation>Le&amp;iser</translation>
    </message>
    <message>
        <source>Spea&amp;k text...</source>
        <translation>Te&amp;xt sprechen...</translation>
    </message>
    <message>
        <source>Play &amp;As It Is...</source>
        <translation>&amp;So abspielen, wie sie ist...</translation>
    </message>
    <message>
        <source>Play as it is</source>
        <translation>So abspielen, wie sie ist</translation>
    </message>
    <message>
        <source>Time of the file&apos;s first sample:</source>
        <translation>Uhrzeit des ersten Samples der Datei:</translation>
    </message>
</context>
<context>
    <name>CLiveWindow</name>
    <message>
        <source>Play on time</source>
        <translation>Zeitgenau abspielen</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Beginnt in %1</translation>
    </message>
    <message>
        <source>Next start in %1</source>
        <translation>Nächster Start in %1</translation>
    </message>
    <message>
        <source>No start left</source>
        <translation>Kein Start mehr</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Measured error: %1 ms (paced by the clock)</source>
        <translation>Gemessene Abweichung: %1 ms (nach der Uhr getaktet)</translation>
    </message>
    <message>
        <source>Measured error: %1 ms</source>
        <translation>Gemessene Abweichung: %1 ms</translation>
    </message>
    <message>
        <source>Measured error: -</source>
        <translation>Gemessene Abweichung: -</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Gestoppt: %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Over: nothing left to play</source>
        <translation>Vorbei: nichts mehr abzuspielen</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Spielt %1</translation>
    </message>
    <message>
        <source>Waiting to play %1</source>
        <translation>Wartet auf das Abspielen von %1</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Play on time</source>
        <translation>&amp;Zeitgenau abspielen</translation>
    </message>
    <message>
        <source>Play the output again from the moment the clock has reached</source>
        <translation>Die Ausgabe erneut ab dem Zeitpunkt abspielen, den die Uhr erreicht hat</translation>
    </message>
    <message>
        <source>Stop the event&apos;s sound? Nothing more is heard until Play on time is pressed again.</source>
        <translation>Den Ton der Veranstaltung anhalten? Es ist nichts mehr zu hören, bis erneut „Zeitgenau abspielen“ gedrückt wird.</translation>
    </message>
    <message>
        <source>&amp;Stop the Sound</source>
        <translation>Ton &amp;anhalten</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Weiter abspielen</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Wird nicht abgespielt</translation>
    </message>
    <message>
        <source>Stopped: the event&apos;s sound is not playing</source>
        <translation>Gestoppt: Der Ton der Veranstaltung wird nicht abgespielt</translation>
    </message>
    <message>
        <source>There is no %1 yet. Create it now (%2 of sound) and play it on time?</source>
        <translation>%1 gibt es noch nicht. Jetzt erstellen (%2 Ton) und zeitgenau abspielen?</translation>
    </message>
    <message>
        <source>%1 does not hold what the schedule and its messages make now: it holds %2 of sound, they make %3, and the two differ from %4 on. Create it again and play the new file on time?</source>
        <translation>%1 enthält nicht, was Zeitplan und Ansagen jetzt ergeben: sie enthält %2 Ton, sie ergeben %3, und beide unterscheiden sich ab %4. Neu erstellen und die neue Datei zeitgenau abspielen?</translation>
    </message>
    <message>
        <source>Nothing plays: there is no %1 yet. Press Create, then Play on time.</source>
        <translation>Es wird nichts abgespielt: %1 gibt es noch nicht. Drücken Sie Erstellen, dann Zeitgenau abspielen.</translation>
    </message>
    <message>
        <source>Nothing plays: %1 is not what the schedule and its messages make now, and played on time it would sound the wrong messages at the wrong moments. Press Create, then Play on time.</source>
        <translation>Es wird nichts abgespielt: %1 ist nicht, was Zeitplan und Ansagen jetzt ergeben, und zeitgenau abgespielt kämen falsche Ansagen zu falschen Zeitpunkten. Drücken Sie Erstellen, dann Zeitgenau abspielen.</translation>
    </message>
    <message>
        <source>Ends in %1</source>
        <translation>Endet in %1</translation>
    </message>
    <message>
        <source>Played as it is, its first sample at %1: the window names none of its messages, and saved changes are not taken over.</source>
        <translation>Wird so abgespielt, wie sie ist, ihr erstes Sample um %1: Das Fenster nennt keine ihrer Meldungen, und gespeicherte Änderungen werden nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>CMaintenanceDlg</name>
    <message>
        <source>Recording Maintenance</source>
        <translation>Aufnahmen aufräumen</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Art der Aufnahme</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Ansagen</translation>
    </message>
    <message>
        <source>Customised Times and Numbers</source>
        <translation>Eigene Zeiten und Zahlen</translation>
    </message>
    <message>
        <source>List the recordings no message uses</source>
        <translation>Die Aufnahmen auflisten, die keine Ansage verwendet</translation>
    </message>
    <message>
        <source>List your own recordings of the hour and number words</source>
        <translation>Ihre eigenen Aufnahmen der Stunden- und Zahlwörter auflisten</translation>
    </message>
    <message>
        <source>Delete the selected recordings&apos; files</source>
        <translation>Die Dateien der ausgewählten Aufnahmen löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>hour: </source>
        <translation>Stunde: </translation>
    </message>
    <message>
        <source>number: </source>
        <translation>Zahl: </translation>
    </message>
    <message>
        <source>Delete the recordings %1? Their files are removed for good.</source>
        <translation>Die Aufnahmen %1 löschen? Ihre Dateien werden endgültig entfernt.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Play the chosen recording</source>
        <translation>Die gewählte Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>CProgressWnd</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Abbrechen </translation>
    </message>
</context>
<context>
    <name>CRecordTimesDlg</name>
    <message>
        <source>Record Times</source>
        <translation>Zeiten aufnehmen</translation>
    </message>
    <message>
        <source>%1
(0 prefix)</source>
        <translation>%1
(mit führender 0)</translation>
    </message>
    <message>
        <source>midnight
(00:00)</source>
        <translation>Mitternacht
(00:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 a.m.)</source>
        <translation>%1 Uhr
(%1 Uhr vormittags)</translation>
    </message>
    <message>
        <source>noon
(12:00)</source>
        <translation>Mittag
(12:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 p.m.)</source>
        <translation>%1 Uhr
(%1 Uhr nachmittags)</translation>
    </message>
    <message>
        <source>Ooops !</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Time/Number</source>
        <translation>Zeit/Zahl</translation>
    </message>
    <message>
        <source>Record sequentially</source>
        <translation>Der Reihe nach aufnehmen</translation>
    </message>
    <message>
        <source>Step through the hour and number words (arrow keys)</source>
        <translation>Durch die Stunden- und Zahlwörter blättern (Pfeiltasten)</translation>
    </message>
    <message>
        <source>Play your own recording of this word</source>
        <translation>Ihre eigene Aufnahme dieses Wortes abspielen</translation>
    </message>
    <message>
        <source>Record this word from the microphone</source>
        <translation>Dieses Wort vom Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>After each recording, go on to the next word</source>
        <translation>Nach jeder Aufnahme zum nächsten Wort gehen</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Leuchtet während der Aufnahme</translation>
    </message>
    <message>
        <source>Make every hour and number word from a voice of another language</source>
        <translation>Alle Stunden- und Zahlwörter mit einer Stimme einer anderen Sprache erzeugen</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Aufnahme &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>Aufnahme &amp;starten</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;) and as the hour before its minutes (&quot;%1:05&quot;).</source>
        <translation>Nimmt %1 auf, gesagt als Minuten nach der Stunde („10:%1“) und als Stunde vor ihren Minuten („%1:05“).</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;).</source>
        <translation>Nimmt %1 auf, gesagt als Minuten nach der Stunde („10:%1“).</translation>
    </message>
    <message>
        <source>Records %1, said as the hour before its minutes, without the leading zero of the minutes (&quot;%1:05&quot;).</source>
        <translation>Nimmt %1 auf, gesagt als Stunde vor ihren Minuten, ohne die führende Null der Minuten („%1:05“).</translation>
    </message>
    <message>
        <source>Records the hour %1 said alone, on the full hour (&quot;%1:00&quot;).</source>
        <translation>Nimmt die Stunde %1 auf, allein gesagt zur vollen Stunde („%1:00“).</translation>
    </message>
    <message>
        <source>There is no own recording yet (%1): the stock voice says this word.</source>
        <translation>Es gibt noch keine eigene Aufnahme (%1): die mitgelieferte Stimme sagt dieses Wort.</translation>
    </message>
    <message>
        <source>Your own recording (%1) is used; Play plays it.</source>
        <translation>Ihre eigene Aufnahme (%1) wird verwendet; Abspielen spielt sie ab.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Clock voice in a &amp;language...</source>
        <translation>&amp;Zeitansage in einer Sprache...</translation>
    </message>
</context>
<context>
    <name>CSpeakTextDlg</name>
    <message>
        <source>Speak Text</source>
        <translation>Text sprechen</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>S&amp;timme:</translation>
    </message>
    <message>
        <source>&amp;Recording name:</source>
        <translation>&amp;Name der Aufnahme:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>No temporary file could be made to play the text.</source>
        <translation>Es konnte keine temporäre Datei zum Abspielen des Textes angelegt werden.</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with the spoken text?</source>
        <translation>Eine Aufnahme namens „%1“ existiert bereits. Durch den gesprochenen Text ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behalten</translation>
    </message>
</context>
<context>
    <name>CStartListDialog</name>
    <message>
        <source>Start list</source>
        <translation>Startliste</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Start place:</source>
        <translation>Startort:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Bib</source>
        <translation>Startnr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Start place</source>
        <translation>Startort</translation>
    </message>
    <message>
        <source>&amp;Hear call-up</source>
        <translation>&amp;Aufruf anhören</translation>
    </message>
    <message>
        <source>Set &amp;schedule from list...</source>
        <translation>&amp;Zeitplan aus der Liste...</translation>
    </message>
    <message>
        <source>Pronunciations (one &quot;written&lt;Tab&gt;spoken&quot; per line):</source>
        <translation>Aussprache (je Zeile „geschrieben&lt;Tab&gt;gesprochen“):</translation>
    </message>
    <message>
        <source>Save &amp;pronunciations</source>
        <translation>Aussprache &amp;speichern</translation>
    </message>
    <message>
        <source>Import start list</source>
        <translation>Startliste importieren</translation>
    </message>
    <message>
        <source>Start lists (*.xml *.csv *.txt);;All files (*)</source>
        <translation>Startlisten (*.xml *.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No start list has been imported.</source>
        <translation>Es wurde keine Startliste importiert.</translation>
    </message>
    <message>
        <source>Entries: %1. Read from %2</source>
        <translation>Einträge: %1. Gelesen aus %2</translation>
    </message>
    <message>
        <source>All start places</source>
        <translation>Alle Startorte</translation>
    </message>
    <message>
        <source>Replace the start list (entries: %1) with the one in %2?</source>
        <translation>Die Startliste (Einträge: %1) durch die aus %2 ersetzen?</translation>
    </message>
    <message>
        <source>Remove the start list? Call-ups will have nobody to call.</source>
        <translation>Die Startliste entfernen? Aufrufe haben dann niemanden aufzurufen.</translation>
    </message>
    <message>
        <source>Set the first start to %1 and the last start to %2? The starts of the list are not evenly spaced, so the interval stays as it is.</source>
        <translation>Den ersten Start auf %1 und den letzten auf %2 setzen? Die Starts der Liste liegen nicht gleich weit auseinander, daher bleibt das Intervall, wie es ist.</translation>
    </message>
    <message>
        <source>Set the first start to %1, the last start to %2 and the interval to %3?</source>
        <translation>Den ersten Start auf %1, den letzten auf %2 und das Intervall auf %3 setzen?</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Kestrune shows the chosen language when it starts next time.</source>
        <translation>Kestrune zeigt die gewählte Sprache beim nächsten Start.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Desktops</translation>
    </message>
</context>
</TS>
