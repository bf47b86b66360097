<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Kestrune</source>
        <translation>Om Kestrune</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Read This</source>
        <translation>Läs detta</translation>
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
        <translation>Klockröst på ett språk</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>&amp;Make Clock Voice</source>
        <translation>&amp;Skapa klockröst</translation>
    </message>
    <message>
        <source>The %1 clock voice is made; the spoken times use it from now on.</source>
        <translation>Klockrösten på %1 är skapad; de talade tiderna använder den från och med nu.</translation>
    </message>
    <message>
        <source>The Custom folder already holds %1 clock-voice files. Replace them?</source>
        <translation>Mappen Custom innehåller redan %1 klockröstfiler. Ersätta dem?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersätt</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Behåll dem</translation>
    </message>
</context>
<context>
    <name>CDisplayDialog</name>
    <message>
        <source>Start clock display</source>
        <translation>Startklocka på skärm</translation>
    </message>
    <message>
        <source>Shows the time of day, the countdown to the next start and the next message on any screen with a web browser.</source>
        <translation>Visar klockslaget, nedräkningen till nästa start och nästa meddelande på varje skärm med en webbläsare.</translation>
    </message>
    <message>
        <source>Open to the local network (phones, tablets, other computers)</source>
        <translation>Öppna för det lokala nätverket (telefoner, surfplattor, andra datorer)</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>The schedule has no start yet.</source>
        <translation>Schemat har ingen start än.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Inte igång.</translation>
    </message>
    <message>
        <source>Open &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in a browser.</source>
        <translation>Öppna &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; i en webbläsare.</translation>
    </message>
    <message>
        <source>Open to the &amp;Network</source>
        <translation>Öppna för &amp;nätverket</translation>
    </message>
    <message>
        <source>Serve the page to phones and other computers of the local network</source>
        <translation>Visa sidan för telefoner och andra datorer i det lokala nätverket</translation>
    </message>
    <message>
        <source>This computer only: it has no network address that a phone could reach.</source>
        <translation>Bara den här datorn: den har ingen nätverksadress som en telefon kan nå.</translation>
    </message>
    <message>
        <source>This computer only: phones and other computers cannot open this address.</source>
        <translation>Bara den här datorn: telefoner och andra datorer kan inte öppna den här adressen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppa</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starta</translation>
    </message>
</context>
<context>
    <name>CFolderDialog</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kestrune Help</source>
        <translation>Hjälp för Kestrune</translation>
    </message>
</context>
<context>
    <name>CKestruneApp</name>
    <message>
        <source>%1 was changed by another program after Kestrune read it. Saving here replaces that change with this window&apos;s configuration.</source>
        <translation>%1 ändrades av ett annat program efter att Kestrune läste den. Att spara här ersätter den ändringen med detta fönsters konfiguration.</translation>
    </message>
    <message>
        <source>Save Over It</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>No file was chosen: the configuration is not saved yet.</source>
        <translation>Ingen fil valdes: konfigurationen är inte sparad än.</translation>
    </message>
    <message>
        <source>The configuration could not be saved, and the changes made would be lost.</source>
        <translation>Konfigurationen kunde inte sparas, och ändringarna skulle gå förlorade.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Spara någon annanstans…</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Avsluta utan att spara</translation>
    </message>
    <message>
        <source>Save the configuration elsewhere</source>
        <translation>Spara konfigurationen någon annanstans</translation>
    </message>
    <message>
        <source>Configuration (*.xml);;All files (*)</source>
        <translation>Konfiguration (*.xml);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Kestrune is already open on the data folder %1. Use that window, or close it and start Kestrune again.</source>
        <translation>Kestrune är redan öppet med datamappen %1. Använd det fönstret, eller stäng det och starta Kestrune igen.</translation>
    </message>
    <message>
        <source>Don&apos;t Save Now</source>
        <translation>Spara inte nu</translation>
    </message>
    <message>
        <source>The configuration could not be saved: the changes made since the last save are not kept yet.</source>
        <translation>Konfigurationen kunde inte sparas: ändringarna sedan senaste sparningen är ännu inte bevarade.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
</context>
<context>
    <name>CKestruneDlg</name>
    <message>
        <source>%1 messages have no usable sound and are listed with length 0:</source>
        <translation>%1 meddelanden saknar användbart ljud och listas med längden 0:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>och %1 till.</translation>
    </message>
    <message>
        <source>Start &amp;list...</source>
        <translation>Start&amp;lista...</translation>
    </message>
    <message>
        <source>Import the start list and hear its call-ups</source>
        <translation>Importera startlistan och lyssna på uppropen</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Skapa</translation>
    </message>
    <message>
        <source>Create the recording</source>
        <translation>Skapa inspelningen</translation>
    </message>
    <message>
        <source>Export files for current recording to a folder</source>
        <translation>Exportera filerna för aktuell inspelning till en mapp</translation>
    </message>
    <message>
        <source>Import data from a folder containing a Kestrune configuration</source>
        <translation>Importera data från en mapp med en Kestrune-konfiguration</translation>
    </message>
    <message>
        <source>Start clock &amp;display...</source>
        <translation>Startklocka på s&amp;kärm...</translation>
    </message>
    <message>
        <source>Show the start clock on other screens</source>
        <translation>Visa startklockan på andra skärmar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Meddelande</translation>
    </message>
    <message>
        <source>&amp;Maintenance...</source>
        <translation>&amp;Underhåll...</translation>
    </message>
    <message>
        <source>Remove unused messages</source>
        <translation>Ta bort oanvända meddelanden</translation>
    </message>
    <message>
        <source>&amp;Record Clock...</source>
        <translation>&amp;Spela in klockan...</translation>
    </message>
    <message>
        <source>Re-record clock voice messages</source>
        <translation>Spela in klockröstens ord på nytt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Max Duration</source>
        <translation>Max längd</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Tidpunkt</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Hörs</translation>
    </message>
    <message>
        <source>A message must be selected</source>
        <translation>Ett meddelande måste vara valt</translation>
    </message>
    <message>
        <source>Unexpected error: </source>
        <translation>Oväntat fel: </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Från :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>till</translation>
    </message>
    <message>
        <source>every</source>
        <translation>var</translation>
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
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Next start + </source>
        <translation>Nästa start + </translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Förskjutning</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Efter</translation>
    </message>
    <message>
        <source>(re)Record Message</source>
        <translation>Spela in meddelande (igen)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Hour of the first start (0-23)</source>
        <translation>Timme för första start (0-23)</translation>
    </message>
    <message>
        <source>Minute of the first start (0-59)</source>
        <translation>Minut för första start (0-59)</translation>
    </message>
    <message>
        <source>Hour of the last start (0-23)</source>
        <translation>Timme för sista start (0-23)</translation>
    </message>
    <message>
        <source>Minute of the last start (0-59)</source>
        <translation>Minut för sista start (0-59)</translation>
    </message>
    <message>
        <source>Minutes between two starts (0-179)</source>
        <translation>Minuter mellan två starter (0-179)</translation>
    </message>
    <message>
        <source>Seconds between two starts (0-59)</source>
        <translation>Sekunder mellan två starter (0-59)</translation>
    </message>
    <message>
        <source>The file Create makes: a name ending .mp3 or .wav</source>
        <translation>Filen som Skapa gör: ett namn som slutar på .mp3 eller .wav</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Välj utdatafilen</translation>
    </message>
    <message>
        <source>The messages of each interval, in the order they sound</source>
        <translation>Meddelandena i varje intervall, i den ordning de hörs</translation>
    </message>
    <message>
        <source>Remove the selected messages from the schedule</source>
        <translation>Ta bort de valda meddelandena från schemat</translation>
    </message>
    <message>
        <source>Change the timing of the selected message</source>
        <translation>Ändra tidpunkten för det valda meddelandet</translation>
    </message>
    <message>
        <source>Add a message that sounds right after the selected one</source>
        <translation>Lägg till ett meddelande som hörs direkt efter det valda</translation>
    </message>
    <message>
        <source>Create the output file for the whole schedule</source>
        <translation>Skapa utdatafilen för hela schemat</translation>
    </message>
    <message>
        <source>Play the output file with the desktop&apos;s player</source>
        <translation>Spela utdatafilen med skrivbordets spelare</translation>
    </message>
    <message>
        <source>Sound a recording, or the time of the next minute</source>
        <translation>Spela en inspelning eller tiden för nästa minut</translation>
    </message>
    <message>
        <source>The recording or spoken time to sound</source>
        <translation>Inspelningen eller den talade tiden som ska höras</translation>
    </message>
    <message>
        <source>Speak the time of the next start plus some minutes</source>
        <translation>Säg tiden för nästa start plus några minuter</translation>
    </message>
    <message>
        <source>Minutes added to the next start</source>
        <translation>Minuter som läggs till nästa start</translation>
    </message>
    <message>
        <source>Sound at a moment within each interval</source>
        <translation>Höras vid en tidpunkt i varje intervall</translation>
    </message>
    <message>
        <source>Whether the message starts or finishes at that moment</source>
        <translation>Om meddelandet börjar eller slutar vid den tidpunkten</translation>
    </message>
    <message>
        <source>Minutes into the interval (0-59)</source>
        <translation>Minuter in i intervallet (0-59)</translation>
    </message>
    <message>
        <source>Seconds into the interval (0-59)</source>
        <translation>Sekunder in i intervallet (0-59)</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Tiondels sekunder</translation>
    </message>
    <message>
        <source>Sound right after another message</source>
        <translation>Höras direkt efter ett annat meddelande</translation>
    </message>
    <message>
        <source>The message this one follows</source>
        <translation>Meddelandet som detta följer efter</translation>
    </message>
    <message>
        <source>Add the message to the schedule; in Update mode, change it</source>
        <translation>Lägg till meddelandet i schemat; i uppdateringsläge, ändra det</translation>
    </message>
    <message>
        <source>Leave Update mode without changing the message (Escape)</source>
        <translation>Lämna uppdateringsläget utan att ändra meddelandet (Escape)</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Lyser under inspelning</translation>
    </message>
    <message>
        <source>Name of the recording to make, play or change</source>
        <translation>Namn på inspelningen att göra, spela eller ändra</translation>
    </message>
    <message>
        <source>Record from the microphone under this name</source>
        <translation>Spela in från mikrofonen under detta namn</translation>
    </message>
    <message>
        <source>Play this recording</source>
        <translation>Spela denna inspelning</translation>
    </message>
    <message>
        <source>Make this recording louder</source>
        <translation>Gör denna inspelning starkare</translation>
    </message>
    <message>
        <source>Make this recording quieter</source>
        <translation>Gör denna inspelning svagare</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Börjar</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Slutar</translation>
    </message>
    <message>
        <source>After %1 +%2</source>
        <translation>Efter %1 +%2</translation>
    </message>
    <message>
        <source>Finishing %1</source>
        <translation>Slutar %1</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>Börjar %1</translation>
    </message>
    <message>
        <source> (outside the interval: not heard)</source>
        <translation> (utanför intervallet: hörs inte)</translation>
    </message>
    <message>
        <source>Couldn&apos;t add new recording: </source>
        <translation>Kunde inte lägga till ny inspelning: </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete items : %1. Some recording runs after them.</source>
        <translation>Kunde inte ta bort poster: %1. En inspelning följer efter dem.</translation>
    </message>
    <message>
        <source>no program to play %1 files is set up on this desktop</source>
        <translation>inget program för att spela %1-filer är inställt på detta skrivbord</translation>
    </message>
    <message>
        <source>the desktop could not start a program to play it</source>
        <translation>skrivbordet kunde inte starta ett program för att spela den</translation>
    </message>
    <message>
        <source>Recording Creation</source>
        <translation>Skapar inspelningen</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 har skapats.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>Kan inte spela %1: %2.</translation>
    </message>
    <message>
        <source>Make a recording of this name from a typed text</source>
        <translation>Gör en inspelning med detta namn från en skriven text</translation>
    </message>
    <message>
        <source>Export to new folder</source>
        <translation>Exportera till ny mapp</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>%1 already holds a configuration. Replace it?</source>
        <translation>%1 innehåller redan en konfiguration. Ersätta den?</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importera mapp</translation>
    </message>
    <message>
        <source>Sound recording is not available.</source>
        <translation>Ljudinspelning är inte tillgänglig.</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Stoppa &amp;inspelning</translation>
    </message>
    <message>
        <source>No recording selected</source>
        <translation>Ingen inspelning vald</translation>
    </message>
    <message>
        <source>Message %1: Recording doesn&apos;t exist</source>
        <translation>Meddelande %1: Inspelningen finns inte</translation>
    </message>
    <message>
        <source>From, hour</source>
        <translation>Från, timme</translation>
    </message>
    <message>
        <source>From, minutes</source>
        <translation>Från, minuter</translation>
    </message>
    <message>
        <source>To, hour</source>
        <translation>Till, timme</translation>
    </message>
    <message>
        <source>To, minutes</source>
        <translation>Till, minuter</translation>
    </message>
    <message>
        <source>Every, minutes</source>
        <translation>Var, minuter</translation>
    </message>
    <message>
        <source>Every, seconds</source>
        <translation>Var, sekunder</translation>
    </message>
    <message>
        <source>Offset, minutes</source>
        <translation>Förskjutning, minuter</translation>
    </message>
    <message>
        <source>Offset, seconds</source>
        <translation>Förskjutning, sekunder</translation>
    </message>
    <message>
        <source>Offset, tenths</source>
        <translation>Förskjutning, tiondelar</translation>
    </message>
    <message>
        <source>Next start +, minutes</source>
        <translation>Nästa start +, minuter</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Utdatafil</translation>
    </message>
    <message>
        <source>Play on &amp;time...</source>
        <translation>Spela på &amp;tid...</translation>
    </message>
    <message>
        <source>Play the output in step with the clock</source>
        <translation>Spela utdata i takt med klockan</translation>
    </message>
    <message>
        <source>Sound de&amp;vice...</source>
        <translation>Ljud&amp;enhet...</translation>
    </message>
    <message>
        <source>Choose the ALSA device that records and plays on time</source>
        <translation>Välj den ALSA-enhet som spelar in och spelar på tid</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>says the start&apos;s time</source>
        <translation>säger startens tid</translation>
    </message>
    <message>
        <source>Create makes %1</source>
        <translation>Skapa gör %1</translation>
    </message>
    <message>
        <source>Recording and playing on time use the ALSA device &quot;%1&quot;.</source>
        <translation>Inspelning och uppspelning på tid använder ALSA-enheten ”%1”.</translation>
    </message>
    <message>
        <source>Sound Device</source>
        <translation>Ljudenhet</translation>
    </message>
    <message>
        <source>ALSA device to record from and to play on time:</source>
        <translation>ALSA-enhet att spela in från och spela på tid med:</translation>
    </message>
    <message>
        <source>No sound input could be opened on the ALSA device &quot;%1&quot; (%2). Connect a microphone, or choose another device with File &gt; Sound device.</source>
        <translation>Ingen ljudingång kunde öppnas på ALSA-enheten ”%1” (%2). Anslut en mikrofon, eller välj en annan enhet med Arkiv &gt; Ljudenhet.</translation>
    </message>
    <message>
        <source>No sound output could be opened on the ALSA device &quot;%1&quot; (%2). Connect speakers or headphones, or choose another device with File &gt; Sound device.</source>
        <translation>Ingen ljudutgång kunde öppnas på ALSA-enheten ”%1” (%2). Anslut högtalare eller hörlurar, eller välj en annan enhet med Arkiv &gt; Ljudenhet.</translation>
    </message>
    <message>
        <source>Play on time</source>
        <translation>Spela på tid</translation>
    </message>
    <message>
        <source>Play the output so that each message sounds at its moment by the clock</source>
        <translation>Spela utdata så att varje meddelande hörs vid sin tidpunkt enligt klockan</translation>
    </message>
    <message>
        <source>says the start&apos;s time + %1 min</source>
        <translation>säger startens tid + %1 min</translation>
    </message>
    <message>
        <source>%1: %2 for the %3 start</source>
        <translation>%1: %2 för starten %3</translation>
    </message>
    <message>
        <source>%1: %2 at %3</source>
        <translation>%1: %2 kl. %3</translation>
    </message>
    <message>
        <source>%1 is placed at %2, but the starts are only %3 apart: it falls outside the interval and is not heard.</source>
        <translation>%1 ligger vid %2, men starterna sker bara med %3 mellanrum: det hamnar utanför intervallet och hörs inte.</translation>
    </message>
    <message>
        <source>This spoken time is not a start: it %1, and the starts are %2 apart. Set its minutes to a multiple of the interval to speak a start&apos;s time.</source>
        <translation>Denna upplästa tid är ingen start: den %1, och starterna sker med %2 mellanrum. Ställ in dess minuter på en multipel av intervallet för att läsa upp en starts tid.</translation>
    </message>
    <message>
        <source>It %1.</source>
        <translation>Den %1.</translation>
    </message>
    <message>
        <source>Delete %1 from the schedule?</source>
        <translation>Ta bort %1 från schemat?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behåll</translation>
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
        <translation>Utdatafil: namnet måste sluta på .wav eller .mp3.</translation>
    </message>
    <message>
        <source>Every, minutes: the interval between starts must be longer than zero.</source>
        <translation>Var, minuter: intervallet mellan starterna måste vara större än noll.</translation>
    </message>
    <message>
        <source>1 message</source>
        <translation>1 meddelande</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 meddelanden</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 ljud</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 ljud</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersätt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>%1 already holds other files. Export into it? Its files stay; sounds of the same names are copied beside them.</source>
        <translation>%1 innehåller redan andra filer. Exportera dit? Dess filer finns kvar; ljud med samma namn kopieras bredvid dem.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportera</translation>
    </message>
    <message>
        <source>Exported the schedule (%1) and its sounds to %2.</source>
        <translation>Exporterade schemat (%1) och dess ljud till %2.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and adds %3.</source>
        <translation>Importera från %1?
Detta ersätter schemat (%2) och lägger till %3.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and the sounds of the same names: %3.</source>
        <translation>Importera från %1?
Detta ersätter schemat (%2) och ljuden med samma namn: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importera</translation>
    </message>
    <message>
        <source>Imported the schedule (%1) and %2 from %3.</source>
        <translation>Importerade schemat (%1) och %2 från %3.</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Spela &amp;in</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with a new recording from the microphone?</source>
        <translation>En inspelning med namnet ”%1” finns redan. Ersätt den med en ny inspelning från mikrofonen?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behåll den</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder.</source>
        <translation>”%1” är %2 % starkare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % softer.</source>
        <translation>”%1” är %2 % svagare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is as loud as it can be: %2 % more would clip it by %3 dB. Nothing was changed.</source>
        <translation>”%1” är så stark som möjligt: %2 % mer skulle klippa den med %3 dB. Inget ändrades.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder, as loud as it can be: %3 % would have clipped it by %4 dB.</source>
        <translation>”%1” är %2 % starkare, så stark som möjligt: %3 % skulle ha klippt den med %4 dB.</translation>
    </message>
    <message>
        <source>The event&apos;s sound is playing on time. Stop it and leave Kestrune?</source>
        <translation>Tävlingens ljud spelas på tid. Stoppa det och avsluta Kestrune?</translation>
    </message>
    <message>
        <source>&amp;Stop and Leave</source>
        <translation>&amp;Stoppa och avsluta</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Fortsätt spela</translation>
    </message>
    <message>
        <source>Dela&amp;y every start...</source>
        <translation>Skjut upp varje st&amp;art...</translation>
    </message>
    <message>
        <source>Move every start and the start list later or earlier</source>
        <translation>Flytta varje start och startlistan senare eller tidigare</translation>
    </message>
    <message>
        <source>Delay every start</source>
        <translation>Skjut upp varje start</translation>
    </message>
    <message>
        <source>Minutes to delay every start (negative: earlier):</source>
        <translation>Minuter att skjuta upp varje start (negativt: tidigare):</translation>
    </message>
    <message>
        <source>Move every start by %1 minutes, the start list&apos;s times with them? A playing takes the change over.</source>
        <translation>Flytta varje start %1 minuter, och startlistans tider med dem? En pågående uppspelning tar över ändringen.</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Flytta</translation>
    </message>
    <message>
        <source>Before each start, minutes</source>
        <translation>Före varje start, minuter</translation>
    </message>
    <message>
        <source>Before each start, seconds</source>
        <translation>Före varje start, sekunder</translation>
    </message>
    <message>
        <source>Before each start, tenths</source>
        <translation>Före varje start, tiondelar</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the call-up: </source>
        <translation>Uppropet kunde inte läggas till: </translation>
    </message>
    <message>
        <source>There is no start list yet: import one with File &gt; Start list... so that the call-up has names to call.</source>
        <translation>Det finns ingen startlista än: importera en med Arkiv &gt; Startlista... så att uppropet har namn att ropa upp.</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the call-up: </source>
        <translation>Uppropet kunde inte ändras: </translation>
    </message>
    <message>
        <source>Call-up</source>
        <translation>Upprop</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:sek</translation>
    </message>
    <message>
        <source>Speak the start list&apos;s entries of each start, before it</source>
        <translation>Läs upp startlistans deltagare för varje start före den</translation>
    </message>
    <message>
        <source>What is said for each entry: {time}, {bib}, {name}, {class}, {club} and {course}; empty: the language&apos;s usual words</source>
        <translation>Det som sägs för varje deltagare: {time}, {bib}, {name}, {class}, {club} och {course}; tomt: språkets vanliga ord</translation>
    </message>
    <message>
        <source>The language the call-up speaks, clock times included</source>
        <translation>Uppropets språk, klockslag inräknade</translation>
    </message>
    <message>
        <source>The voice that speaks the call-up</source>
        <translation>Rösten som läser uppropet</translation>
    </message>
    <message>
        <source>A call-up sounds this long before each start</source>
        <translation>Ett upprop hörs så länge före varje start</translation>
    </message>
    <message>
        <source>Minutes and seconds before the start, as 3:00 or 2:30.5</source>
        <translation>Minuter och sekunder före starten, som 3:00 eller 2:30.5</translation>
    </message>
    <message>
        <source>%1 before each start, calls up: %2</source>
        <translation>%1 före varje start, ropar upp: %2</translation>
    </message>
    <message>
        <source>&amp;Undo Amplify or Dampen</source>
        <translation>Å&amp;ngra Förstärk eller Dämpa</translation>
    </message>
    <message>
        <source>Put the recording back as it was before the last Amplify or Dampen</source>
        <translation>Återställ inspelningen som den var före senaste Förstärk eller Dämpa</translation>
    </message>
    <message>
        <source>%1 undoes it.</source>
        <translation>%1 ångrar det.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since its volume was changed; it is kept as it is now.</source>
        <translation>”%1” har ändrats sedan volymen ändrades; den behålls som den är nu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be put back: %2</source>
        <translation>”%1” kunde inte återställas: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last Amplify or Dampen.</source>
        <translation>”%1” är som före senaste Förstärk eller Dämpa igen.</translation>
    </message>
    <message>
        <source>&amp;Create and Play</source>
        <translation>&amp;Skapa och spela</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Play</source>
        <translation>Spela &amp;inte</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Före</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportera...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importera...</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Uppdatera</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>L&amp;ägg till</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bläddra...</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>Ä&amp;ndra</translation>
    </message>
    <message>
        <source>Add Af&amp;ter</source>
        <translation>Lä&amp;gg till efter</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pela</translation>
    </message>
    <message>
        <source>Play o&amp;n time</source>
        <translation>Spela p&amp;å tid</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>A&amp;vbryt</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Sp&amp;ela</translation>
    </message>
    <message>
        <source>Ampl&amp;ify</source>
        <translation>&amp;Förstärk</translation>
    </message>
    <message>
        <source>Damp&amp;en</source>
        <translation>&amp;Dämpa</translation>
    </message>
    <message>
        <source>Spea&amp;k text...</source>
        <translation>&amp;Läs upp text...</translation>
    </message>
    <message>
        <source>Play &amp;As It Is...</source>
        <translation>Spela &amp;som den är...</translation>
    </message>
    <message>
        <source>Play as it is</source>
        <translation>Spela som den är</translation>
    </message>
    <message>
        <source>Time of the file&apos;s first sample:</source>
        <translation>Tid för filens första sampel:</translation>
    </message>
</context>
<context>
    <name>CLiveWindow</name>
    <message>
        <source>Play on time</source>
        <translation>Spela på tid</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Börjar om %1</translation>
    </message>
    <message>
        <source>Next start in %1</source>
        <translation>Nästa start om %1</translation>
    </message>
    <message>
        <source>No start left</source>
        <translation>Ingen start kvar</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Nu: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Nästa: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 kl. %2</translation>
    </message>
    <message>
        <source>Measured error: %1 ms (paced by the clock)</source>
        <translation>Uppmätt avvikelse: %1 ms (styrd av klockan)</translation>
    </message>
    <message>
        <source>Measured error: %1 ms</source>
        <translation>Uppmätt avvikelse: %1 ms</translation>
    </message>
    <message>
        <source>Measured error: -</source>
        <translation>Uppmätt avvikelse: -</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Stoppad: %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Over: nothing left to play</source>
        <translation>Slut: inget kvar att spela</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Spelar %1</translation>
    </message>
    <message>
        <source>Waiting to play %1</source>
        <translation>Väntar på att spela %1</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppa</translation>
    </message>
    <message>
        <source>&amp;Play on time</source>
        <translation>Spela på &amp;tid</translation>
    </message>
    <message>
        <source>Play the output again from the moment the clock has reached</source>
        <translation>Spela utdata igen från den tidpunkt klockan har nått</translation>
    </message>
    <message>
        <source>Stop the event&apos;s sound? Nothing more is heard until Play on time is pressed again.</source>
        <translation>Stoppa tävlingens ljud? Inget mer hörs förrän Spela på tid trycks igen.</translation>
    </message>
    <message>
        <source>&amp;Stop the Sound</source>
        <translation>&amp;Stoppa ljudet</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Fortsätt spela</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Spelar inte</translation>
    </message>
    <message>
        <source>Stopped: the event&apos;s sound is not playing</source>
        <translation>Stoppat: tävlingens ljud spelas inte</translation>
    </message>
    <message>
        <source>There is no %1 yet. Create it now (%2 of sound) and play it on time?</source>
        <translation>%1 finns inte än. Skapa den nu (%2 ljud) och spela den på tid?</translation>
    </message>
    <message>
        <source>%1 does not hold what the schedule and its messages make now: it holds %2 of sound, they make %3, and the two differ from %4 on. Create it again and play the new file on time?</source>
        <translation>%1 innehåller inte det som schemat och dess meddelanden ger nu: den innehåller %2 ljud, de ger %3, och de skiljer sig från %4. Skapa den igen och spela den nya filen på tid?</translation>
    </message>
    <message>
        <source>Nothing plays: there is no %1 yet. Press Create, then Play on time.</source>
        <translation>Inget spelas: %1 finns inte än. Tryck Skapa och sedan Spela på tid.</translation>
    </message>
    <message>
        <source>Nothing plays: %1 is not what the schedule and its messages make now, and played on time it would sound the wrong messages at the wrong moments. Press Create, then Play on time.</source>
        <translation>Inget spelas: %1 är inte det som schemat och dess meddelanden ger nu, och spelad på tid skulle den ge fel meddelanden vid fel tidpunkter. Tryck Skapa och sedan Spela på tid.</translation>
    </message>
    <message>
        <source>Ends in %1</source>
        <translation>Slutar om %1</translation>
    </message>
    <message>
        <source>Played as it is, its first sample at %1: the window names none of its messages, and saved changes are not taken over.</source>
        <translation>Spelas som den är, dess första sampel %1: fönstret namnger inga av dess meddelanden, och sparade ändringar tas inte över.</translation>
    </message>
</context>
<context>
    <name>CMaintenanceDlg</name>
    <message>
        <source>Recording Maintenance</source>
        <translation>Underhåll av inspelningar</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Typ av inspelning</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meddelanden</translation>
    </message>
    <message>
        <source>Customised Times and Numbers</source>
        <translation>Egna tider och tal</translation>
    </message>
    <message>
        <source>List the recordings no message uses</source>
        <translation>Lista inspelningarna som inget meddelande använder</translation>
    </message>
    <message>
        <source>List your own recordings of the hour and number words</source>
        <translation>Lista dina egna inspelningar av tim- och talorden</translation>
    </message>
    <message>
        <source>Delete the selected recordings&apos; files</source>
        <translation>Ta bort de valda inspelningarnas filer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>hour: </source>
        <translation>timme: </translation>
    </message>
    <message>
        <source>number: </source>
        <translation>tal: </translation>
    </message>
    <message>
        <source>Delete the recordings %1? Their files are removed for good.</source>
        <translation>Ta bort inspelningarna %1? Deras filer tas bort för gott.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Behåll dem</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pela</translation>
    </message>
    <message>
        <source>Play the chosen recording</source>
        <translation>Spela den valda inspelningen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Klar</translation>
    </message>
</context>
<context>
    <name>CProgressWnd</name>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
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
        <translation>Spela in tider</translation>
    </message>
    <message>
        <source>%1
(0 prefix)</source>
        <translation>%1
(med inledande 0)</translation>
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
        <translation>klockan %1
(%1 på förmiddagen)</translation>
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
        <translation>klockan %1
(%1 på eftermiddagen)</translation>
    </message>
    <message>
        <source>Ooops !</source>
        <translation>Hoppsan!</translation>
    </message>
    <message>
        <source>Time/Number</source>
        <translation>Tid/Tal</translation>
    </message>
    <message>
        <source>Record sequentially</source>
        <translation>Spela in i följd</translation>
    </message>
    <message>
        <source>Step through the hour and number words (arrow keys)</source>
        <translation>Bläddra genom tim- och talorden (piltangenter)</translation>
    </message>
    <message>
        <source>Play your own recording of this word</source>
        <translation>Spela din egen inspelning av detta ord</translation>
    </message>
    <message>
        <source>Record this word from the microphone</source>
        <translation>Spela in detta ord från mikrofonen</translation>
    </message>
    <message>
        <source>After each recording, go on to the next word</source>
        <translation>Gå vidare till nästa ord efter varje inspelning</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Lyser under inspelning</translation>
    </message>
    <message>
        <source>Make every hour and number word from a voice of another language</source>
        <translation>Skapa alla tim- och talord med en röst på ett annat språk</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>S&amp;toppa inspelning</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>&amp;Starta inspelning</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;) and as the hour before its minutes (&quot;%1:05&quot;).</source>
        <translation>Spelar in %1, sagt som minuterna efter timmen (”10:%1”) och som timmen före sina minuter (”%1:05”).</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;).</source>
        <translation>Spelar in %1, sagt som minuterna efter timmen (”10:%1”).</translation>
    </message>
    <message>
        <source>Records %1, said as the hour before its minutes, without the leading zero of the minutes (&quot;%1:05&quot;).</source>
        <translation>Spelar in %1, sagt som timmen före sina minuter, utan minuternas inledande nolla (”%1:05”).</translation>
    </message>
    <message>
        <source>Records the hour %1 said alone, on the full hour (&quot;%1:00&quot;).</source>
        <translation>Spelar in timmen %1 sagd ensam, vid hel timme (”%1:00”).</translation>
    </message>
    <message>
        <source>There is no own recording yet (%1): the stock voice says this word.</source>
        <translation>Det finns ingen egen inspelning än (%1): den medföljande rösten säger ordet.</translation>
    </message>
    <message>
        <source>Your own recording (%1) is used; Play plays it.</source>
        <translation>Din egen inspelning (%1) används; Spela spelar den.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pela</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klar</translation>
    </message>
    <message>
        <source>Clock voice in a &amp;language...</source>
        <translation>Klock&amp;röst på ett språk...</translation>
    </message>
</context>
<context>
    <name>CSpeakTextDlg</name>
    <message>
        <source>Speak Text</source>
        <translation>Läs upp text</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Talar</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Röst:</translation>
    </message>
    <message>
        <source>&amp;Recording name:</source>
        <translation>&amp;Inspelningens namn:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pela</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>No temporary file could be made to play the text.</source>
        <translation>Ingen tillfällig fil kunde skapas för att spela texten.</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with the spoken text?</source>
        <translation>En inspelning med namnet ”%1” finns redan. Ersätt den med den upplästa texten?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersätt</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behåll den</translation>
    </message>
</context>
<context>
    <name>CStartListDialog</name>
    <message>
        <source>Start list</source>
        <translation>Startlista</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importera...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Start place:</source>
        <translation>Startplats:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Bib</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Klubb</translation>
    </message>
    <message>
        <source>Start place</source>
        <translation>Startplats</translation>
    </message>
    <message>
        <source>&amp;Hear call-up</source>
        <translation>&amp;Lyssna på uppropet</translation>
    </message>
    <message>
        <source>Set &amp;schedule from list...</source>
        <translation>&amp;Schema från listan...</translation>
    </message>
    <message>
        <source>Pronunciations (one &quot;written&lt;Tab&gt;spoken&quot; per line):</source>
        <translation>Uttal (en rad &quot;skrivet&lt;Tab&gt;sagt&quot; var):</translation>
    </message>
    <message>
        <source>Save &amp;pronunciations</source>
        <translation>&amp;Spara uttal</translation>
    </message>
    <message>
        <source>Import start list</source>
        <translation>Importera startlista</translation>
    </message>
    <message>
        <source>Start lists (*.xml *.csv *.txt);;All files (*)</source>
        <translation>Startlistor (*.xml *.csv *.txt);;Alla filer (*)</translation>
    </message>
    <message>
        <source>No start list has been imported.</source>
        <translation>Ingen startlista har importerats.</translation>
    </message>
    <message>
        <source>Entries: %1. Read from %2</source>
        <translation>Poster: %1. Lästa från %2</translation>
    </message>
    <message>
        <source>All start places</source>
        <translation>Alla startplatser</translation>
    </message>
    <message>
        <source>Replace the start list (entries: %1) with the one in %2?</source>
        <translation>Ersätta startlistan (poster: %1) med den i %2?</translation>
    </message>
    <message>
        <source>Remove the start list? Call-ups will have nobody to call.</source>
        <translation>Ta bort startlistan? Uppropen har då ingen att ropa upp.</translation>
    </message>
    <message>
        <source>Set the first start to %1 and the last start to %2? The starts of the list are not evenly spaced, so the interval stays as it is.</source>
        <translation>Sätta första start till %1 och sista start till %2? Listans starter ligger inte lika tätt, så intervallet förblir som det är.</translation>
    </message>
    <message>
        <source>Set the first start to %1, the last start to %2 and the interval to %3?</source>
        <translation>Sätta första start till %1, sista start till %2 och intervallet till %3?</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfel</translation>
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
        <translation>Kestrune visar det valda språket nästa gång det startar.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Skrivbordets språk</translation>
    </message>
</context>
</TS>
