<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Kestrune</source>
        <translation>Om Kestrune</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Read This</source>
        <translation>Les dette</translation>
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
        <translation>Klokkestemme på et språk</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>&amp;Make Clock Voice</source>
        <translation>&amp;Lag klokkestemme</translation>
    </message>
    <message>
        <source>The %1 clock voice is made; the spoken times use it from now on.</source>
        <translation>Klokkestemmen på %1 er laget; de talte klokkeslettene bruker den fra nå av.</translation>
    </message>
    <message>
        <source>The Custom folder already holds %1 clock-voice files. Replace them?</source>
        <translation>Mappen Custom har allerede %1 klokkestemmefiler. Erstatte dem?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Erstatt</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Behold dem</translation>
    </message>
</context>
<context>
    <name>CDisplayDialog</name>
    <message>
        <source>Start clock display</source>
        <translation>Startklokke på skjerm</translation>
    </message>
    <message>
        <source>Shows the time of day, the countdown to the next start and the next message on any screen with a web browser.</source>
        <translation>Viser klokkeslettet, nedtellingen til neste start og neste melding på enhver skjerm med en nettleser.</translation>
    </message>
    <message>
        <source>Open to the local network (phones, tablets, other computers)</source>
        <translation>Åpne for det lokale nettverket (telefoner, nettbrett, andre datamaskiner)</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>The schedule has no start yet.</source>
        <translation>Planen har ingen start ennå.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Ikke i gang.</translation>
    </message>
    <message>
        <source>Open &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in a browser.</source>
        <translation>Åpne &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; i en nettleser.</translation>
    </message>
    <message>
        <source>Open to the &amp;Network</source>
        <translation>Åpne for &amp;nettverket</translation>
    </message>
    <message>
        <source>Serve the page to phones and other computers of the local network</source>
        <translation>Vis siden for telefoner og andre datamaskiner i det lokale nettverket</translation>
    </message>
    <message>
        <source>This computer only: it has no network address that a phone could reach.</source>
        <translation>Bare denne datamaskinen: den har ingen nettverksadresse en telefon kan nå.</translation>
    </message>
    <message>
        <source>This computer only: phones and other computers cannot open this address.</source>
        <translation>Bare denne datamaskinen: telefoner og andre datamaskiner kan ikke åpne denne adressen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>CFolderDialog</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Mappen %1 kunne ikke opprettes.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kestrune Help</source>
        <translation>Hjelp for Kestrune</translation>
    </message>
</context>
<context>
    <name>CKestruneApp</name>
    <message>
        <source>%1 was changed by another program after Kestrune read it. Saving here replaces that change with this window&apos;s configuration.</source>
        <translation>%1 ble endret av et annet program etter at Kestrune leste den. Å lagre her erstatter den endringen med konfigurasjonen i dette vinduet.</translation>
    </message>
    <message>
        <source>Save Over It</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>No file was chosen: the configuration is not saved yet.</source>
        <translation>Ingen fil ble valgt: konfigurasjonen er ikke lagret ennå.</translation>
    </message>
    <message>
        <source>The configuration could not be saved, and the changes made would be lost.</source>
        <translation>Konfigurasjonen kunne ikke lagres, og endringene ville gå tapt.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Lagre et annet sted…</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Avslutt uten å lagre</translation>
    </message>
    <message>
        <source>Save the configuration elsewhere</source>
        <translation>Lagre konfigurasjonen et annet sted</translation>
    </message>
    <message>
        <source>Configuration (*.xml);;All files (*)</source>
        <translation>Konfigurasjon (*.xml);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Kestrune is already open on the data folder %1. Use that window, or close it and start Kestrune again.</source>
        <translation>Kestrune er allerede åpent med datamappen %1. Bruk det vinduet, eller lukk det og start Kestrune på nytt.</translation>
    </message>
    <message>
        <source>Don&apos;t Save Now</source>
        <translation>Ikke lagre nå</translation>
    </message>
    <message>
        <source>The configuration could not be saved: the changes made since the last save are not kept yet.</source>
        <translation>Konfigurasjonen kunne ikke lagres: endringene siden forrige lagring er ikke tatt vare på ennå.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nå</translation>
    </message>
</context>
<context>
    <name>CKestruneDlg</name>
    <message>
        <source>%1 messages have no usable sound and are listed with length 0:</source>
        <translation>%1 meldinger mangler brukbar lyd og vises med lengde 0:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>og %1 til.</translation>
    </message>
    <message>
        <source>Start &amp;list...</source>
        <translation>Sta&amp;rtliste...</translation>
    </message>
    <message>
        <source>Import the start list and hear its call-ups</source>
        <translation>Importer startlisten og hør oppropene</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Lag</translation>
    </message>
    <message>
        <source>Create the recording</source>
        <translation>Lag opptaket</translation>
    </message>
    <message>
        <source>Export files for current recording to a folder</source>
        <translation>Eksporter filene for gjeldende opptak til en mappe</translation>
    </message>
    <message>
        <source>Import data from a folder containing a Kestrune configuration</source>
        <translation>Importer data fra en mappe med en Kestrune-konfigurasjon</translation>
    </message>
    <message>
        <source>Start clock &amp;display...</source>
        <translation>Startklokke på &amp;skjerm...</translation>
    </message>
    <message>
        <source>Show the start clock on other screens</source>
        <translation>Vis startklokken på andre skjermer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vslutt</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Avslutt programmet</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Melding</translation>
    </message>
    <message>
        <source>&amp;Maintenance...</source>
        <translation>&amp;Vedlikehold...</translation>
    </message>
    <message>
        <source>Remove unused messages</source>
        <translation>Fjern ubrukte meldinger</translation>
    </message>
    <message>
        <source>&amp;Record Clock...</source>
        <translation>&amp;Ta opp klokken...</translation>
    </message>
    <message>
        <source>Re-record clock voice messages</source>
        <translation>Ta opp klokkestemmens ord på nytt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>About Kestrune</source>
        <translation>Om Kestrune</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Max Duration</source>
        <translation>Maks. lengde</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Høres</translation>
    </message>
    <message>
        <source>A message must be selected</source>
        <translation>En melding må være valgt</translation>
    </message>
    <message>
        <source>Unexpected error: </source>
        <translation>Uventet feil: </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Fra :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>til</translation>
    </message>
    <message>
        <source>every</source>
        <translation>hvert</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Utdatafil:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innhold</translation>
    </message>
    <message>
        <source>Next start + </source>
        <translation>Neste start + </translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Forskyvning</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Etter</translation>
    </message>
    <message>
        <source>(re)Record Message</source>
        <translation>Ta opp melding (på nytt)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ta opp</translation>
    </message>
    <message>
        <source>Hour of the first start (0-23)</source>
        <translation>Time for første start (0-23)</translation>
    </message>
    <message>
        <source>Minute of the first start (0-59)</source>
        <translation>Minutt for første start (0-59)</translation>
    </message>
    <message>
        <source>Hour of the last start (0-23)</source>
        <translation>Time for siste start (0-23)</translation>
    </message>
    <message>
        <source>Minute of the last start (0-59)</source>
        <translation>Minutt for siste start (0-59)</translation>
    </message>
    <message>
        <source>Minutes between two starts (0-179)</source>
        <translation>Minutter mellom to starter (0-179)</translation>
    </message>
    <message>
        <source>Seconds between two starts (0-59)</source>
        <translation>Sekunder mellom to starter (0-59)</translation>
    </message>
    <message>
        <source>The file Create makes: a name ending .mp3 or .wav</source>
        <translation>Filen som Lag lager: et navn som slutter på .mp3 eller .wav</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Velg utdatafilen</translation>
    </message>
    <message>
        <source>The messages of each interval, in the order they sound</source>
        <translation>Meldingene i hvert intervall, i den rekkefølgen de høres</translation>
    </message>
    <message>
        <source>Remove the selected messages from the schedule</source>
        <translation>Fjern de valgte meldingene fra planen</translation>
    </message>
    <message>
        <source>Change the timing of the selected message</source>
        <translation>Endre tidspunktet for den valgte meldingen</translation>
    </message>
    <message>
        <source>Add a message that sounds right after the selected one</source>
        <translation>Legg til en melding som høres rett etter den valgte</translation>
    </message>
    <message>
        <source>Create the output file for the whole schedule</source>
        <translation>Lag utdatafilen for hele planen</translation>
    </message>
    <message>
        <source>Play the output file with the desktop&apos;s player</source>
        <translation>Spill av utdatafilen med skrivebordets spiller</translation>
    </message>
    <message>
        <source>Sound a recording, or the time of the next minute</source>
        <translation>Spill av et opptak eller klokkeslettet for neste minutt</translation>
    </message>
    <message>
        <source>The recording or spoken time to sound</source>
        <translation>Opptaket eller det talte klokkeslettet som skal høres</translation>
    </message>
    <message>
        <source>Speak the time of the next start plus some minutes</source>
        <translation>Si klokkeslettet for neste start pluss noen minutter</translation>
    </message>
    <message>
        <source>Minutes added to the next start</source>
        <translation>Minutter som legges til neste start</translation>
    </message>
    <message>
        <source>Sound at a moment within each interval</source>
        <translation>Høres på et tidspunkt i hvert intervall</translation>
    </message>
    <message>
        <source>Whether the message starts or finishes at that moment</source>
        <translation>Om meldingen begynner eller slutter på det tidspunktet</translation>
    </message>
    <message>
        <source>Minutes into the interval (0-59)</source>
        <translation>Minutter inn i intervallet (0-59)</translation>
    </message>
    <message>
        <source>Seconds into the interval (0-59)</source>
        <translation>Sekunder inn i intervallet (0-59)</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Tideler av et sekund</translation>
    </message>
    <message>
        <source>Sound right after another message</source>
        <translation>Høres rett etter en annen melding</translation>
    </message>
    <message>
        <source>The message this one follows</source>
        <translation>Meldingen som denne følger etter</translation>
    </message>
    <message>
        <source>Add the message to the schedule; in Update mode, change it</source>
        <translation>Legg meldingen til planen; i oppdateringsmodus, endre den</translation>
    </message>
    <message>
        <source>Leave Update mode without changing the message (Escape)</source>
        <translation>Forlat oppdateringsmodus uten å endre meldingen (Escape)</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Lyser under opptak</translation>
    </message>
    <message>
        <source>Name of the recording to make, play or change</source>
        <translation>Navn på opptaket som skal lages, spilles av eller endres</translation>
    </message>
    <message>
        <source>Record from the microphone under this name</source>
        <translation>Ta opp fra mikrofonen under dette navnet</translation>
    </message>
    <message>
        <source>Play this recording</source>
        <translation>Spill av dette opptaket</translation>
    </message>
    <message>
        <source>Make this recording louder</source>
        <translation>Gjør dette opptaket sterkere</translation>
    </message>
    <message>
        <source>Make this recording quieter</source>
        <translation>Gjør dette opptaket svakere</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Begynner</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Slutter</translation>
    </message>
    <message>
        <source>After %1 +%2</source>
        <translation>Etter %1 +%2</translation>
    </message>
    <message>
        <source>Finishing %1</source>
        <translation>Slutter %1</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>Begynner %1</translation>
    </message>
    <message>
        <source> (outside the interval: not heard)</source>
        <translation> (utenfor intervallet: høres ikke)</translation>
    </message>
    <message>
        <source>Couldn&apos;t add new recording: </source>
        <translation>Kunne ikke legge til nytt opptak: </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete items : %1. Some recording runs after them.</source>
        <translation>Kunne ikke slette oppføringer: %1. Et opptak følger etter dem.</translation>
    </message>
    <message>
        <source>no program to play %1 files is set up on this desktop</source>
        <translation>ingen program for å spille av %1-filer er satt opp på dette skrivebordet</translation>
    </message>
    <message>
        <source>the desktop could not start a program to play it</source>
        <translation>skrivebordet kunne ikke starte et program for å spille den av</translation>
    </message>
    <message>
        <source>Recording Creation</source>
        <translation>Lager opptaket</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 er laget.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen finnes ikke</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>Kan ikke spille av %1: %2.</translation>
    </message>
    <message>
        <source>Make a recording of this name from a typed text</source>
        <translation>Lag et opptak med dette navnet fra en skrevet tekst</translation>
    </message>
    <message>
        <source>Export to new folder</source>
        <translation>Eksporter til ny mappe</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>%1 already holds a configuration. Replace it?</source>
        <translation>%1 har allerede en konfigurasjon. Erstatte den?</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importer mappe</translation>
    </message>
    <message>
        <source>Sound recording is not available.</source>
        <translation>Lydopptak er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Stopp &amp;opptak</translation>
    </message>
    <message>
        <source>No recording selected</source>
        <translation>Ingen opptak valgt</translation>
    </message>
    <message>
        <source>Message %1: Recording doesn&apos;t exist</source>
        <translation>Melding %1: Opptaket finnes ikke</translation>
    </message>
    <message>
        <source>From, hour</source>
        <translation>Fra, time</translation>
    </message>
    <message>
        <source>From, minutes</source>
        <translation>Fra, minutter</translation>
    </message>
    <message>
        <source>To, hour</source>
        <translation>Til, time</translation>
    </message>
    <message>
        <source>To, minutes</source>
        <translation>Til, minutter</translation>
    </message>
    <message>
        <source>Every, minutes</source>
        <translation>Hvert, minutter</translation>
    </message>
    <message>
        <source>Every, seconds</source>
        <translation>Hvert, sekunder</translation>
    </message>
    <message>
        <source>Offset, minutes</source>
        <translation>Forskyvning, minutter</translation>
    </message>
    <message>
        <source>Offset, seconds</source>
        <translation>Forskyvning, sekunder</translation>
    </message>
    <message>
        <source>Offset, tenths</source>
        <translation>Forskyvning, tideler</translation>
    </message>
    <message>
        <source>Next start +, minutes</source>
        <translation>Neste start +, minutter</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Utdatafil</translation>
    </message>
    <message>
        <source>Play on &amp;time...</source>
        <translation>Spill av på &amp;tid...</translation>
    </message>
    <message>
        <source>Play the output in step with the clock</source>
        <translation>Spill av utdata i takt med klokken</translation>
    </message>
    <message>
        <source>Sound de&amp;vice...</source>
        <translation>Lyd&amp;enhet...</translation>
    </message>
    <message>
        <source>Choose the ALSA device that records and plays on time</source>
        <translation>Velg ALSA-enheten som tar opp og spiller av på tid</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>says the start&apos;s time</source>
        <translation>sier startens tid</translation>
    </message>
    <message>
        <source>Create makes %1</source>
        <translation>Opprett lager %1</translation>
    </message>
    <message>
        <source>Recording and playing on time use the ALSA device &quot;%1&quot;.</source>
        <translation>Opptak og avspilling på tid bruker ALSA-enheten «%1».</translation>
    </message>
    <message>
        <source>Sound Device</source>
        <translation>Lydenhet</translation>
    </message>
    <message>
        <source>ALSA device to record from and to play on time:</source>
        <translation>ALSA-enhet for opptak og avspilling på tid:</translation>
    </message>
    <message>
        <source>No sound input could be opened on the ALSA device &quot;%1&quot; (%2). Connect a microphone, or choose another device with File &gt; Sound device.</source>
        <translation>Ingen lydinngang kunne åpnes på ALSA-enheten «%1» (%2). Koble til en mikrofon, eller velg en annen enhet med Fil &gt; Lydenhet.</translation>
    </message>
    <message>
        <source>No sound output could be opened on the ALSA device &quot;%1&quot; (%2). Connect speakers or headphones, or choose another device with File &gt; Sound device.</source>
        <translation>Ingen lydutgang kunne åpnes på ALSA-enheten «%1» (%2). Koble til høyttalere eller hodetelefoner, eller velg en annen enhet med Fil &gt; Lydenhet.</translation>
    </message>
    <message>
        <source>Play on time</source>
        <translation>Spill av på tid</translation>
    </message>
    <message>
        <source>Play the output so that each message sounds at its moment by the clock</source>
        <translation>Spill av utdata slik at hver melding høres på sitt tidspunkt etter klokken</translation>
    </message>
    <message>
        <source>says the start&apos;s time + %1 min</source>
        <translation>sier startens tid + %1 min</translation>
    </message>
    <message>
        <source>%1: %2 for the %3 start</source>
        <translation>%1: %2 for starten %3</translation>
    </message>
    <message>
        <source>%1: %2 at %3</source>
        <translation>%1: %2 kl. %3</translation>
    </message>
    <message>
        <source>%1 is placed at %2, but the starts are only %3 apart: it falls outside the interval and is not heard.</source>
        <translation>%1 er plassert ved %2, men startene er bare %3 fra hverandre: den faller utenfor intervallet og høres ikke.</translation>
    </message>
    <message>
        <source>This spoken time is not a start: it %1, and the starts are %2 apart. Set its minutes to a multiple of the interval to speak a start&apos;s time.</source>
        <translation>Denne oppleste tiden er ikke en start: den %1, og startene er %2 fra hverandre. Sett minuttene til et multiplum av intervallet for å lese opp en starts tid.</translation>
    </message>
    <message>
        <source>It %1.</source>
        <translation>Den %1.</translation>
    </message>
    <message>
        <source>Delete %1 from the schedule?</source>
        <translation>Slette %1 fra planen?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behold</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV-filer (*.wav)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-filer (*.mp3)</translation>
    </message>
    <message>
        <source>Output File: the name must end in .wav or .mp3.</source>
        <translation>Utdatafil: navnet må slutte på .wav eller .mp3.</translation>
    </message>
    <message>
        <source>Every, minutes: the interval between starts must be longer than zero.</source>
        <translation>Hvert, minutter: intervallet mellom startene må være større enn null.</translation>
    </message>
    <message>
        <source>1 message</source>
        <translation>1 melding</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 meldinger</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 lyd</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 lyder</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Erstatt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>%1 already holds other files. Export into it? Its files stay; sounds of the same names are copied beside them.</source>
        <translation>%1 inneholder allerede andre filer. Eksportere dit? Filene der blir værende; lyder med samme navn kopieres ved siden av.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksporter</translation>
    </message>
    <message>
        <source>Exported the schedule (%1) and its sounds to %2.</source>
        <translation>Eksporterte planen (%1) og lydene til %2.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and adds %3.</source>
        <translation>Importere fra %1?
Dette erstatter planen (%2) og legger til %3.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and the sounds of the same names: %3.</source>
        <translation>Importere fra %1?
Dette erstatter planen (%2) og lydene med samme navn: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Imported the schedule (%1) and %2 from %3.</source>
        <translation>Importerte planen (%1) og %2 fra %3.</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Ta &amp;opp</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with a new recording from the microphone?</source>
        <translation>Et opptak med navnet «%1» finnes allerede. Erstatte det med et nytt opptak fra mikrofonen?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behold det</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder.</source>
        <translation>«%1» er %2 % sterkere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % softer.</source>
        <translation>«%1» er %2 % svakere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is as loud as it can be: %2 % more would clip it by %3 dB. Nothing was changed.</source>
        <translation>«%1» er så sterkt som mulig: %2 % mer ville klippet det med %3 dB. Ingenting ble endret.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder, as loud as it can be: %3 % would have clipped it by %4 dB.</source>
        <translation>«%1» er %2 % sterkere, så sterkt som mulig: %3 % ville ha klippet det med %4 dB.</translation>
    </message>
    <message>
        <source>The event&apos;s sound is playing on time. Stop it and leave Kestrune?</source>
        <translation>Arrangementets lyd spilles av på tid. Stoppe den og avslutte Kestrune?</translation>
    </message>
    <message>
        <source>&amp;Stop and Leave</source>
        <translation>&amp;Stopp og avslutt</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Fortsett avspillingen</translation>
    </message>
    <message>
        <source>Dela&amp;y every start...</source>
        <translation>Utsett hver st&amp;art...</translation>
    </message>
    <message>
        <source>Move every start and the start list later or earlier</source>
        <translation>Flytt hver start og startlisten senere eller tidligere</translation>
    </message>
    <message>
        <source>Delay every start</source>
        <translation>Utsett hver start</translation>
    </message>
    <message>
        <source>Minutes to delay every start (negative: earlier):</source>
        <translation>Minutter hver start skal utsettes (negativt: tidligere):</translation>
    </message>
    <message>
        <source>Move every start by %1 minutes, the start list&apos;s times with them? A playing takes the change over.</source>
        <translation>Flytte hver start %1 minutter, og startlistens tider med dem? En pågående avspilling tar over endringen.</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Flytt</translation>
    </message>
    <message>
        <source>Before each start, minutes</source>
        <translation>Før hver start, minutter</translation>
    </message>
    <message>
        <source>Before each start, seconds</source>
        <translation>Før hver start, sekunder</translation>
    </message>
    <message>
        <source>Before each start, tenths</source>
        <translation>Før hver start, tideler</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the call-up: </source>
        <translation>Oppropet kunne ikke legges til: </translation>
    </message>
    <message>
        <source>There is no start list yet: import one with File &gt; Start list... so that the call-up has names to call.</source>
        <translation>Det finnes ingen startliste ennå: importer en med Fil &gt; Startliste... så oppropet har navn å rope opp.</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the call-up: </source>
        <translation>Oppropet kunne ikke endres: </translation>
    </message>
    <message>
        <source>Call-up</source>
        <translation>Opprop</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:sek</translation>
    </message>
    <message>
        <source>Speak the start list&apos;s entries of each start, before it</source>
        <translation>Les opp startlistens deltakere for hver start før den</translation>
    </message>
    <message>
        <source>What is said for each entry: {time}, {bib}, {name}, {class}, {club} and {course}; empty: the language&apos;s usual words</source>
        <translation>Det som sies for hver deltaker: {time}, {bib}, {name}, {class}, {club} og {course}; tomt: språkets vanlige ord</translation>
    </message>
    <message>
        <source>The language the call-up speaks, clock times included</source>
        <translation>Oppropets språk, klokkeslett medregnet</translation>
    </message>
    <message>
        <source>The voice that speaks the call-up</source>
        <translation>Stemmen som leser oppropet</translation>
    </message>
    <message>
        <source>A call-up sounds this long before each start</source>
        <translation>Et opprop høres så lenge før hver start</translation>
    </message>
    <message>
        <source>Minutes and seconds before the start, as 3:00 or 2:30.5</source>
        <translation>Minutter og sekunder før starten, som 3:00 eller 2:30.5</translation>
    </message>
    <message>
        <source>%1 before each start, calls up: %2</source>
        <translation>%1 før hver start, roper opp: %2</translation>
    </message>
    <message>
        <source>&amp;Undo Amplify or Dampen</source>
        <translation>&amp;Angre Forsterk eller Demp</translation>
    </message>
    <message>
        <source>Put the recording back as it was before the last Amplify or Dampen</source>
        <translation>Sett opptaket tilbake slik det var før siste Forsterk eller Demp</translation>
    </message>
    <message>
        <source>%1 undoes it.</source>
        <translation>%1 angrer det.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since its volume was changed; it is kept as it is now.</source>
        <translation>«%1» er endret siden volumet ble endret; det beholdes slik det er nå.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be put back: %2</source>
        <translation>«%1» kunne ikke settes tilbake: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last Amplify or Dampen.</source>
        <translation>«%1» er tilbake slik det var før siste Forsterk eller Demp.</translation>
    </message>
    <message>
        <source>&amp;Create and Play</source>
        <translation>&amp;Lag og spill av</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Play</source>
        <translation>&amp;Ikke spill av</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Før</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;ksporter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Oppda&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Legg &amp;til</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bla gjennom...</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>E&amp;ndre</translation>
    </message>
    <message>
        <source>Add Af&amp;ter</source>
        <translation>Le&amp;gg til etter</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Spill &amp;av</translation>
    </message>
    <message>
        <source>Play o&amp;n time</source>
        <translation>Spill av &amp;på tid</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>A&amp;vbryt</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Sp&amp;ill av</translation>
    </message>
    <message>
        <source>Ampl&amp;ify</source>
        <translation>Fo&amp;rsterk</translation>
    </message>
    <message>
        <source>Damp&amp;en</source>
        <translation>&amp;Demp</translation>
    </message>
    <message>
        <source>Spea&amp;k text...</source>
        <translation>L&amp;es opp tekst...</translation>
    </message>
    <message>
        <source>Play &amp;As It Is...</source>
        <translation>Spill av &amp;som den er...</translation>
    </message>
    <message>
        <source>Play as it is</source>
        <translation>Spill av som den er</translation>
    </message>
    <message>
        <source>Time of the file&apos;s first sample:</source>
        <translation>Tidspunkt for filens første sampel:</translation>
    </message>
</context>
<context>
    <name>CLiveWindow</name>
    <message>
        <source>Play on time</source>
        <translation>Spill av på tid</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Begynner om %1</translation>
    </message>
    <message>
        <source>Next start in %1</source>
        <translation>Neste start om %1</translation>
    </message>
    <message>
        <source>No start left</source>
        <translation>Ingen start igjen</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Nå: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Neste: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 kl. %2</translation>
    </message>
    <message>
        <source>Measured error: %1 ms (paced by the clock)</source>
        <translation>Målt avvik: %1 ms (styrt av klokken)</translation>
    </message>
    <message>
        <source>Measured error: %1 ms</source>
        <translation>Målt avvik: %1 ms</translation>
    </message>
    <message>
        <source>Measured error: -</source>
        <translation>Målt avvik: -</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Stoppet: %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Over: nothing left to play</source>
        <translation>Slutt: ingenting igjen å spille av</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Spiller av %1</translation>
    </message>
    <message>
        <source>Waiting to play %1</source>
        <translation>Venter på å spille av %1</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Play on time</source>
        <translation>Spill av på &amp;tid</translation>
    </message>
    <message>
        <source>Play the output again from the moment the clock has reached</source>
        <translation>Spill av utdata igjen fra tidspunktet klokken har nådd</translation>
    </message>
    <message>
        <source>Stop the event&apos;s sound? Nothing more is heard until Play on time is pressed again.</source>
        <translation>Stoppe arrangementets lyd? Ingenting mer høres før Spill av på tid trykkes igjen.</translation>
    </message>
    <message>
        <source>&amp;Stop the Sound</source>
        <translation>&amp;Stopp lyden</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Fortsett avspillingen</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Spiller ikke</translation>
    </message>
    <message>
        <source>Stopped: the event&apos;s sound is not playing</source>
        <translation>Stoppet: arrangementets lyd spilles ikke av</translation>
    </message>
    <message>
        <source>There is no %1 yet. Create it now (%2 of sound) and play it on time?</source>
        <translation>%1 finnes ikke ennå. Lage den nå (%2 lyd) og spille den av på tid?</translation>
    </message>
    <message>
        <source>%1 does not hold what the schedule and its messages make now: it holds %2 of sound, they make %3, and the two differ from %4 on. Create it again and play the new file on time?</source>
        <translation>%1 inneholder ikke det tidsplanen og meldingene gir nå: den inneholder %2 lyd, de gir %3, og de to er ulike fra %4. Lage den på nytt og spille av den nye filen på tid?</translation>
    </message>
    <message>
        <source>Nothing plays: there is no %1 yet. Press Create, then Play on time.</source>
        <translation>Ingenting spilles: %1 finnes ikke ennå. Trykk Lag, deretter Spill av på tid.</translation>
    </message>
    <message>
        <source>Nothing plays: %1 is not what the schedule and its messages make now, and played on time it would sound the wrong messages at the wrong moments. Press Create, then Play on time.</source>
        <translation>Ingenting spilles: %1 er ikke det tidsplanen og meldingene gir nå, og spilt av på tid ville den gi feil meldinger til feil tid. Trykk Lag, deretter Spill av på tid.</translation>
    </message>
    <message>
        <source>Ends in %1</source>
        <translation>Slutter om %1</translation>
    </message>
    <message>
        <source>Played as it is, its first sample at %1: the window names none of its messages, and saved changes are not taken over.</source>
        <translation>Spilles av som den er, første sampel %1: vinduet navngir ingen av meldingene, og lagrede endringer tas ikke over.</translation>
    </message>
</context>
<context>
    <name>CMaintenanceDlg</name>
    <message>
        <source>Recording Maintenance</source>
        <translation>Vedlikehold av opptak</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Type opptak</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldinger</translation>
    </message>
    <message>
        <source>Customised Times and Numbers</source>
        <translation>Egne klokkeslett og tall</translation>
    </message>
    <message>
        <source>List the recordings no message uses</source>
        <translation>List opptakene som ingen melding bruker</translation>
    </message>
    <message>
        <source>List your own recordings of the hour and number words</source>
        <translation>List dine egne opptak av time- og tallordene</translation>
    </message>
    <message>
        <source>Delete the selected recordings&apos; files</source>
        <translation>Slett filene til de valgte opptakene</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>hour: </source>
        <translation>time: </translation>
    </message>
    <message>
        <source>number: </source>
        <translation>tall: </translation>
    </message>
    <message>
        <source>Delete the recordings %1? Their files are removed for good.</source>
        <translation>Slette opptakene %1? Filene deres fjernes for godt.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Behold dem</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pill av</translation>
    </message>
    <message>
        <source>Play the chosen recording</source>
        <translation>Spill av det valgte opptaket</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Ferdig</translation>
    </message>
</context>
<context>
    <name>CProgressWnd</name>
    <message>
        <source>Progress</source>
        <translation>Fremdrift</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Avbryt </translation>
    </message>
</context>
<context>
    <name>CRecordTimesDlg</name>
    <message>
        <source>Record Times</source>
        <translation>Ta opp klokkeslett</translation>
    </message>
    <message>
        <source>%1
(0 prefix)</source>
        <translation>%1
(med ledende 0)</translation>
    </message>
    <message>
        <source>midnight
(00:00)</source>
        <translation>midnatt
(00:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 a.m.)</source>
        <translation>klokken %1
(%1 om formiddagen)</translation>
    </message>
    <message>
        <source>noon
(12:00)</source>
        <translation>middag
(12:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 p.m.)</source>
        <translation>klokken %1
(%1 om ettermiddagen)</translation>
    </message>
    <message>
        <source>Ooops !</source>
        <translation>Oisann!</translation>
    </message>
    <message>
        <source>Time/Number</source>
        <translation>Tid/Tall</translation>
    </message>
    <message>
        <source>Record sequentially</source>
        <translation>Ta opp etter hverandre</translation>
    </message>
    <message>
        <source>Step through the hour and number words (arrow keys)</source>
        <translation>Bla gjennom time- og tallordene (piltaster)</translation>
    </message>
    <message>
        <source>Play your own recording of this word</source>
        <translation>Spill av ditt eget opptak av dette ordet</translation>
    </message>
    <message>
        <source>Record this word from the microphone</source>
        <translation>Ta opp dette ordet fra mikrofonen</translation>
    </message>
    <message>
        <source>After each recording, go on to the next word</source>
        <translation>Gå videre til neste ord etter hvert opptak</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Lyser under opptak</translation>
    </message>
    <message>
        <source>Make every hour and number word from a voice of another language</source>
        <translation>Lag alle time- og tallord med en stemme på et annet språk</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>S&amp;topp opptak</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>&amp;Start opptak</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;) and as the hour before its minutes (&quot;%1:05&quot;).</source>
        <translation>Tar opp %1, sagt som minuttene etter timen («10:%1») og som timen før minuttene («%1:05»).</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;).</source>
        <translation>Tar opp %1, sagt som minuttene etter timen («10:%1»).</translation>
    </message>
    <message>
        <source>Records %1, said as the hour before its minutes, without the leading zero of the minutes (&quot;%1:05&quot;).</source>
        <translation>Tar opp %1, sagt som timen før minuttene, uten minuttenes innledende null («%1:05»).</translation>
    </message>
    <message>
        <source>Records the hour %1 said alone, on the full hour (&quot;%1:00&quot;).</source>
        <translation>Tar opp timen %1 sagt alene, på hel time («%1:00»).</translation>
    </message>
    <message>
        <source>There is no own recording yet (%1): the stock voice says this word.</source>
        <translation>Det finnes ikke noe eget opptak ennå (%1): den medfølgende stemmen sier ordet.</translation>
    </message>
    <message>
        <source>Your own recording (%1) is used; Play plays it.</source>
        <translation>Ditt eget opptak (%1) brukes; Spill av spiller det.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pill av</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Ferdig</translation>
    </message>
    <message>
        <source>Clock voice in a &amp;language...</source>
        <translation>&amp;Klokkestemme på et språk...</translation>
    </message>
</context>
<context>
    <name>CSpeakTextDlg</name>
    <message>
        <source>Speak Text</source>
        <translation>Les opp tekst</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Snakker</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Tekst:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>S&amp;temme:</translation>
    </message>
    <message>
        <source>&amp;Recording name:</source>
        <translation>&amp;Navn på opptaket:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pill av</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>No temporary file could be made to play the text.</source>
        <translation>Ingen midlertidig fil kunne lages for å spille av teksten.</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with the spoken text?</source>
        <translation>Et opptak med navnet «%1» finnes allerede. Erstatte det med den oppleste teksten?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Erstatt</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behold det</translation>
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
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>Start place:</source>
        <translation>Startsted:</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Klubb</translation>
    </message>
    <message>
        <source>Start place</source>
        <translation>Startsted</translation>
    </message>
    <message>
        <source>&amp;Hear call-up</source>
        <translation>&amp;Hør oppropet</translation>
    </message>
    <message>
        <source>Set &amp;schedule from list...</source>
        <translation>&amp;Tidsplan fra listen...</translation>
    </message>
    <message>
        <source>Pronunciations (one &quot;written&lt;Tab&gt;spoken&quot; per line):</source>
        <translation>Uttale (én linje &quot;skrevet&lt;Tab&gt;sagt&quot; hver):</translation>
    </message>
    <message>
        <source>Save &amp;pronunciations</source>
        <translation>&amp;Lagre uttale</translation>
    </message>
    <message>
        <source>Import start list</source>
        <translation>Importer startliste</translation>
    </message>
    <message>
        <source>Start lists (*.xml *.csv *.txt);;All files (*)</source>
        <translation>Startlister (*.xml *.csv *.txt);;Alle filer (*)</translation>
    </message>
    <message>
        <source>No start list has been imported.</source>
        <translation>Ingen startliste er importert.</translation>
    </message>
    <message>
        <source>Entries: %1. Read from %2</source>
        <translation>Oppføringer: %1. Lest fra %2</translation>
    </message>
    <message>
        <source>All start places</source>
        <translation>Alle startsteder</translation>
    </message>
    <message>
        <source>Replace the start list (entries: %1) with the one in %2?</source>
        <translation>Erstatte startlisten (oppføringer: %1) med den i %2?</translation>
    </message>
    <message>
        <source>Remove the start list? Call-ups will have nobody to call.</source>
        <translation>Fjerne startlisten? Oppropene får ingen å rope opp.</translation>
    </message>
    <message>
        <source>Set the first start to %1 and the last start to %2? The starts of the list are not evenly spaced, so the interval stays as it is.</source>
        <translation>Sette første start til %1 og siste start til %2? Startene i listen har ikke like mellomrom, så intervallet blir som det er.</translation>
    </message>
    <message>
        <source>Set the first start to %1, the last start to %2 and the interval to %3?</source>
        <translation>Sette første start til %1, siste start til %2 og intervallet til %3?</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfeil</translation>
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
        <translation>Språk</translation>
    </message>
    <message>
        <source>Kestrune shows the chosen language when it starts next time.</source>
        <translation>Kestrune viser det valgte språket neste gang det starter.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Skrivebordets språk</translation>
    </message>
</context>
</TS>
