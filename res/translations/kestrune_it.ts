<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Kestrune</source>
        <translation>Informazioni su Kestrune</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Read This</source>
        <translation>Leggimi</translation>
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
        <translation>Voce dell&apos;orologio in una lingua</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>&amp;Make Clock Voice</source>
        <translation>&amp;Crea voce</translation>
    </message>
    <message>
        <source>The %1 clock voice is made; the spoken times use it from now on.</source>
        <translation>La voce dell&apos;orologio in %1 è pronta; d&apos;ora in poi gli orari parlati la usano.</translation>
    </message>
    <message>
        <source>The Custom folder already holds %1 clock-voice files. Replace them?</source>
        <translation>La cartella Custom contiene già %1 file della voce dell&apos;orologio. Sostituirli?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Mantienile</translation>
    </message>
</context>
<context>
    <name>CDisplayDialog</name>
    <message>
        <source>Start clock display</source>
        <translation>Display dell&apos;orologio di partenza</translation>
    </message>
    <message>
        <source>Shows the time of day, the countdown to the next start and the next message on any screen with a web browser.</source>
        <translation>Mostra l&apos;ora, il conto alla rovescia fino alla prossima partenza e il prossimo messaggio su qualsiasi schermo con un browser web.</translation>
    </message>
    <message>
        <source>Open to the local network (phones, tablets, other computers)</source>
        <translation>Apri alla rete locale (telefoni, tablet, altri computer)</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>The schedule has no start yet.</source>
        <translation>Il programma non ha ancora partenze.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Non attivo.</translation>
    </message>
    <message>
        <source>Open &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in a browser.</source>
        <translation>Apri &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in un browser.</translation>
    </message>
    <message>
        <source>Open to the &amp;Network</source>
        <translation>Apri alla &amp;rete</translation>
    </message>
    <message>
        <source>Serve the page to phones and other computers of the local network</source>
        <translation>Servire la pagina a telefoni e altri computer della rete locale</translation>
    </message>
    <message>
        <source>This computer only: it has no network address that a phone could reach.</source>
        <translation>Solo questo computer: non ha un indirizzo di rete raggiungibile da un telefono.</translation>
    </message>
    <message>
        <source>This computer only: phones and other computers cannot open this address.</source>
        <translation>Solo questo computer: telefoni e altri computer non possono aprire questo indirizzo.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
</context>
<context>
    <name>CFolderDialog</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kestrune Help</source>
        <translation>Guida di Kestrune</translation>
    </message>
</context>
<context>
    <name>CKestruneApp</name>
    <message>
        <source>%1 was changed by another program after Kestrune read it. Saving here replaces that change with this window&apos;s configuration.</source>
        <translation>%1 è stato modificato da un altro programma dopo che Kestrune lo ha letto. Salvare qui sostituisce quella modifica con la configurazione di questa finestra.</translation>
    </message>
    <message>
        <source>Save Over It</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>No file was chosen: the configuration is not saved yet.</source>
        <translation>Nessun file scelto: la configurazione non è ancora salvata.</translation>
    </message>
    <message>
        <source>The configuration could not be saved, and the changes made would be lost.</source>
        <translation>Non è stato possibile salvare la configurazione e le modifiche andrebbero perse.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Salva altrove…</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Save the configuration elsewhere</source>
        <translation>Salva la configurazione altrove</translation>
    </message>
    <message>
        <source>Configuration (*.xml);;All files (*)</source>
        <translation>Configurazione (*.xml);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Kestrune is already open on the data folder %1. Use that window, or close it and start Kestrune again.</source>
        <translation>Kestrune è già aperto sulla cartella dati %1. Usa quella finestra, oppure chiudila e avvia di nuovo Kestrune.</translation>
    </message>
    <message>
        <source>Don&apos;t Save Now</source>
        <translation>Non salvare ora</translation>
    </message>
    <message>
        <source>The configuration could not be saved: the changes made since the last save are not kept yet.</source>
        <translation>Impossibile salvare la configurazione: le modifiche fatte dall&apos;ultimo salvataggio non sono ancora conservate.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>CKestruneDlg</name>
    <message>
        <source>%1 messages have no usable sound and are listed with length 0:</source>
        <translation>%1 messaggi non hanno un suono utilizzabile e sono elencati con durata 0:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>e altri %1.</translation>
    </message>
    <message>
        <source>Start &amp;list...</source>
        <translation>&amp;Lista di partenza...</translation>
    </message>
    <message>
        <source>Import the start list and hear its call-ups</source>
        <translation>Importare la lista di partenza e ascoltarne le chiamate</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crea</translation>
    </message>
    <message>
        <source>Create the recording</source>
        <translation>Crea la registrazione</translation>
    </message>
    <message>
        <source>Export files for current recording to a folder</source>
        <translation>Esporta i file della registrazione corrente in una cartella</translation>
    </message>
    <message>
        <source>Import data from a folder containing a Kestrune configuration</source>
        <translation>Importa i dati da una cartella che contiene una configurazione di Kestrune</translation>
    </message>
    <message>
        <source>Start clock &amp;display...</source>
        <translation>&amp;Display dell&apos;orologio di partenza...</translation>
    </message>
    <message>
        <source>Show the start clock on other screens</source>
        <translation>Mostra l&apos;orologio di partenza su altri schermi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Messaggio</translation>
    </message>
    <message>
        <source>&amp;Maintenance...</source>
        <translation>&amp;Manutenzione...</translation>
    </message>
    <message>
        <source>Remove unused messages</source>
        <translation>Rimuovi i messaggi non usati</translation>
    </message>
    <message>
        <source>&amp;Record Clock...</source>
        <translation>&amp;Registra l&apos;orologio...</translation>
    </message>
    <message>
        <source>Re-record clock voice messages</source>
        <translation>Registra di nuovo le parole della voce dell&apos;orologio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>About Kestrune</source>
        <translation>Informazioni su Kestrune</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Max Duration</source>
        <translation>Durata max.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suona</translation>
    </message>
    <message>
        <source>A message must be selected</source>
        <translation>È necessario selezionare un messaggio</translation>
    </message>
    <message>
        <source>Unexpected error: </source>
        <translation>Errore imprevisto: </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Da :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>every</source>
        <translation>ogni</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>File di uscita:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Next start + </source>
        <translation>Prossima partenza + </translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Scostamento</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>(re)Record Message</source>
        <translation>(Ri)registra messaggio</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Hour of the first start (0-23)</source>
        <translation>Ora della prima partenza (0-23)</translation>
    </message>
    <message>
        <source>Minute of the first start (0-59)</source>
        <translation>Minuto della prima partenza (0-59)</translation>
    </message>
    <message>
        <source>Hour of the last start (0-23)</source>
        <translation>Ora dell&apos;ultima partenza (0-23)</translation>
    </message>
    <message>
        <source>Minute of the last start (0-59)</source>
        <translation>Minuto dell&apos;ultima partenza (0-59)</translation>
    </message>
    <message>
        <source>Minutes between two starts (0-179)</source>
        <translation>Minuti tra due partenze (0-179)</translation>
    </message>
    <message>
        <source>Seconds between two starts (0-59)</source>
        <translation>Secondi tra due partenze (0-59)</translation>
    </message>
    <message>
        <source>The file Create makes: a name ending .mp3 or .wav</source>
        <translation>Il file prodotto da Crea: un nome che termina con .mp3 o .wav</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Scegli il file di uscita</translation>
    </message>
    <message>
        <source>The messages of each interval, in the order they sound</source>
        <translation>I messaggi di ogni intervallo, nell&apos;ordine in cui suonano</translation>
    </message>
    <message>
        <source>Remove the selected messages from the schedule</source>
        <translation>Rimuovi i messaggi selezionati dal programma</translation>
    </message>
    <message>
        <source>Change the timing of the selected message</source>
        <translation>Modifica il momento del messaggio selezionato</translation>
    </message>
    <message>
        <source>Add a message that sounds right after the selected one</source>
        <translation>Aggiungi un messaggio che suona subito dopo quello selezionato</translation>
    </message>
    <message>
        <source>Create the output file for the whole schedule</source>
        <translation>Crea il file di uscita per l&apos;intero programma</translation>
    </message>
    <message>
        <source>Play the output file with the desktop&apos;s player</source>
        <translation>Riproduci il file di uscita con il lettore del desktop</translation>
    </message>
    <message>
        <source>Sound a recording, or the time of the next minute</source>
        <translation>Fai suonare una registrazione o l&apos;ora del minuto successivo</translation>
    </message>
    <message>
        <source>The recording or spoken time to sound</source>
        <translation>La registrazione o l&apos;ora parlata da far suonare</translation>
    </message>
    <message>
        <source>Speak the time of the next start plus some minutes</source>
        <translation>Pronuncia l&apos;ora della prossima partenza più alcuni minuti</translation>
    </message>
    <message>
        <source>Minutes added to the next start</source>
        <translation>Minuti aggiunti alla prossima partenza</translation>
    </message>
    <message>
        <source>Sound at a moment within each interval</source>
        <translation>Suonare in un momento di ogni intervallo</translation>
    </message>
    <message>
        <source>Whether the message starts or finishes at that moment</source>
        <translation>Se il messaggio inizia o finisce in quel momento</translation>
    </message>
    <message>
        <source>Minutes into the interval (0-59)</source>
        <translation>Minuti nell&apos;intervallo (0-59)</translation>
    </message>
    <message>
        <source>Seconds into the interval (0-59)</source>
        <translation>Secondi nell&apos;intervallo (0-59)</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Decimi di secondo</translation>
    </message>
    <message>
        <source>Sound right after another message</source>
        <translation>Suonare subito dopo un altro messaggio</translation>
    </message>
    <message>
        <source>The message this one follows</source>
        <translation>Il messaggio che questo segue</translation>
    </message>
    <message>
        <source>Add the message to the schedule; in Update mode, change it</source>
        <translation>Aggiungi il messaggio al programma; in modalità Aggiorna, modificalo</translation>
    </message>
    <message>
        <source>Leave Update mode without changing the message (Escape)</source>
        <translation>Esci dalla modalità Aggiorna senza modificare il messaggio (Esc)</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Acceso durante la registrazione</translation>
    </message>
    <message>
        <source>Name of the recording to make, play or change</source>
        <translation>Nome della registrazione da fare, riprodurre o modificare</translation>
    </message>
    <message>
        <source>Record from the microphone under this name</source>
        <translation>Registra dal microfono con questo nome</translation>
    </message>
    <message>
        <source>Play this recording</source>
        <translation>Riproduci questa registrazione</translation>
    </message>
    <message>
        <source>Make this recording louder</source>
        <translation>Alza il volume di questa registrazione</translation>
    </message>
    <message>
        <source>Make this recording quieter</source>
        <translation>Abbassa il volume di questa registrazione</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finisce</translation>
    </message>
    <message>
        <source>After %1 +%2</source>
        <translation>Dopo %1 +%2</translation>
    </message>
    <message>
        <source>Finishing %1</source>
        <translation>Finisce %1</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>Inizia %1</translation>
    </message>
    <message>
        <source> (outside the interval: not heard)</source>
        <translation> (fuori dall&apos;intervallo: non si sente)</translation>
    </message>
    <message>
        <source>Couldn&apos;t add new recording: </source>
        <translation>Impossibile aggiungere la nuova registrazione: </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete items : %1. Some recording runs after them.</source>
        <translation>Impossibile eliminare gli elementi: %1. Una registrazione li segue.</translation>
    </message>
    <message>
        <source>no program to play %1 files is set up on this desktop</source>
        <translation>su questo desktop non è impostato alcun programma per riprodurre file %1</translation>
    </message>
    <message>
        <source>the desktop could not start a program to play it</source>
        <translation>il desktop non è riuscito ad avviare un programma per riprodurlo</translation>
    </message>
    <message>
        <source>Recording Creation</source>
        <translation>Creazione della registrazione</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 è stato creato.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>Impossibile riprodurre %1: %2.</translation>
    </message>
    <message>
        <source>Make a recording of this name from a typed text</source>
        <translation>Crea una registrazione con questo nome da un testo scritto</translation>
    </message>
    <message>
        <source>Export to new folder</source>
        <translation>Esporta in una nuova cartella</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>%1 already holds a configuration. Replace it?</source>
        <translation>%1 contiene già una configurazione. Sostituirla?</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importa cartella</translation>
    </message>
    <message>
        <source>Sound recording is not available.</source>
        <translation>La registrazione audio non è disponibile.</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Ferma &amp;registrazione</translation>
    </message>
    <message>
        <source>No recording selected</source>
        <translation>Nessuna registrazione selezionata</translation>
    </message>
    <message>
        <source>Message %1: Recording doesn&apos;t exist</source>
        <translation>Messaggio %1: la registrazione non esiste</translation>
    </message>
    <message>
        <source>From, hour</source>
        <translation>Da, ora</translation>
    </message>
    <message>
        <source>From, minutes</source>
        <translation>Da, minuti</translation>
    </message>
    <message>
        <source>To, hour</source>
        <translation>A, ora</translation>
    </message>
    <message>
        <source>To, minutes</source>
        <translation>A, minuti</translation>
    </message>
    <message>
        <source>Every, minutes</source>
        <translation>Ogni, minuti</translation>
    </message>
    <message>
        <source>Every, seconds</source>
        <translation>Ogni, secondi</translation>
    </message>
    <message>
        <source>Offset, minutes</source>
        <translation>Scostamento, minuti</translation>
    </message>
    <message>
        <source>Offset, seconds</source>
        <translation>Scostamento, secondi</translation>
    </message>
    <message>
        <source>Offset, tenths</source>
        <translation>Scostamento, decimi</translation>
    </message>
    <message>
        <source>Next start +, minutes</source>
        <translation>Partenza successiva +, minuti</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>File di uscita</translation>
    </message>
    <message>
        <source>Play on &amp;time...</source>
        <translation>Riproduci in &amp;orario...</translation>
    </message>
    <message>
        <source>Play the output in step with the clock</source>
        <translation>Riproduci l&apos;uscita al passo con l&apos;orologio</translation>
    </message>
    <message>
        <source>Sound de&amp;vice...</source>
        <translation>Dis&amp;positivo audio...</translation>
    </message>
    <message>
        <source>Choose the ALSA device that records and plays on time</source>
        <translation>Scegli il dispositivo ALSA che registra e riproduce in orario</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>says the start&apos;s time</source>
        <translation>dice l&apos;ora della partenza</translation>
    </message>
    <message>
        <source>Create makes %1</source>
        <translation>Crea genera %1</translation>
    </message>
    <message>
        <source>Recording and playing on time use the ALSA device &quot;%1&quot;.</source>
        <translation>La registrazione e la riproduzione in orario usano il dispositivo ALSA «%1».</translation>
    </message>
    <message>
        <source>Sound Device</source>
        <translation>Dispositivo audio</translation>
    </message>
    <message>
        <source>ALSA device to record from and to play on time:</source>
        <translation>Dispositivo ALSA per registrare e riprodurre in orario:</translation>
    </message>
    <message>
        <source>No sound input could be opened on the ALSA device &quot;%1&quot; (%2). Connect a microphone, or choose another device with File &gt; Sound device.</source>
        <translation>Impossibile aprire un ingresso audio sul dispositivo ALSA «%1» (%2). Collega un microfono, oppure scegli un altro dispositivo con File &gt; Dispositivo audio.</translation>
    </message>
    <message>
        <source>No sound output could be opened on the ALSA device &quot;%1&quot; (%2). Connect speakers or headphones, or choose another device with File &gt; Sound device.</source>
        <translation>Impossibile aprire un&apos;uscita audio sul dispositivo ALSA «%1» (%2). Collega altoparlanti o cuffie, oppure scegli un altro dispositivo con File &gt; Dispositivo audio.</translation>
    </message>
    <message>
        <source>Play on time</source>
        <translation>Riproduci in orario</translation>
    </message>
    <message>
        <source>Play the output so that each message sounds at its moment by the clock</source>
        <translation>Riproduci l&apos;uscita in modo che ogni messaggio suoni al suo momento secondo l&apos;orologio</translation>
    </message>
    <message>
        <source>says the start&apos;s time + %1 min</source>
        <translation>dice l&apos;ora della partenza + %1 min</translation>
    </message>
    <message>
        <source>%1: %2 for the %3 start</source>
        <translation>%1: %2 per la partenza delle %3</translation>
    </message>
    <message>
        <source>%1: %2 at %3</source>
        <translation>%1: %2 alle %3</translation>
    </message>
    <message>
        <source>%1 is placed at %2, but the starts are only %3 apart: it falls outside the interval and is not heard.</source>
        <translation>%1 è posto a %2, ma le partenze distano solo %3: cade fuori dall&apos;intervallo e non si sente.</translation>
    </message>
    <message>
        <source>This spoken time is not a start: it %1, and the starts are %2 apart. Set its minutes to a multiple of the interval to speak a start&apos;s time.</source>
        <translation>Quest&apos;ora pronunciata non è una partenza: %1, e le partenze distano %2. Imposta i suoi minuti su un multiplo dell&apos;intervallo per pronunciare l&apos;ora di una partenza.</translation>
    </message>
    <message>
        <source>It %1.</source>
        <translation>Quest&apos;ora %1.</translation>
    </message>
    <message>
        <source>Delete %1 from the schedule?</source>
        <translation>Eliminare %1 dal programma?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Mantieni</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>File WAV (*.wav)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>File MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Output File: the name must end in .wav or .mp3.</source>
        <translation>File di uscita: il nome deve terminare con .wav o .mp3.</translation>
    </message>
    <message>
        <source>Every, minutes: the interval between starts must be longer than zero.</source>
        <translation>Ogni, minuti: l&apos;intervallo tra le partenze deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>1 message</source>
        <translation>1 messaggio</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 messaggi</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 suono</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 suoni</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>%1 already holds other files. Export into it? Its files stay; sounds of the same names are copied beside them.</source>
        <translation>%1 contiene già altri file. Esportare lì? I suoi file restano; i suoni con gli stessi nomi vengono copiati accanto.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Exported the schedule (%1) and its sounds to %2.</source>
        <translation>Esportati il programma (%1) e i suoi suoni in %2.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and adds %3.</source>
        <translation>Importare da %1?
Questo sostituisce il programma (%2) e aggiunge %3.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and the sounds of the same names: %3.</source>
        <translation>Importare da %1?
Questo sostituisce il programma (%2) e i suoni con gli stessi nomi: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Imported the schedule (%1) and %2 from %3.</source>
        <translation>Importati il programma (%1) e %2 da %3.</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with a new recording from the microphone?</source>
        <translation>Esiste già una registrazione chiamata «%1». Sostituirla con una nuova registrazione dal microfono?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Mantienila</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder.</source>
        <translation>«%1» è più forte del %2 %.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % softer.</source>
        <translation>«%1» è più debole del %2 %.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is as loud as it can be: %2 % more would clip it by %3 dB. Nothing was changed.</source>
        <translation>«%1» è al volume massimo possibile: un %2 % in più la saturerebbe di %3 dB. Nulla è stato modificato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder, as loud as it can be: %3 % would have clipped it by %4 dB.</source>
        <translation>«%1» è più forte del %2 %, al volume massimo possibile: un %3 % l&apos;avrebbe saturata di %4 dB.</translation>
    </message>
    <message>
        <source>The event&apos;s sound is playing on time. Stop it and leave Kestrune?</source>
        <translation>Il suono dell&apos;evento è in riproduzione in orario. Fermarlo e uscire da Kestrune?</translation>
    </message>
    <message>
        <source>&amp;Stop and Leave</source>
        <translation>&amp;Ferma ed esci</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Continua la riproduzione</translation>
    </message>
    <message>
        <source>Dela&amp;y every start...</source>
        <translation>&amp;Ritarda ogni partenza...</translation>
    </message>
    <message>
        <source>Move every start and the start list later or earlier</source>
        <translation>Sposta ogni partenza e la lista di partenza più tardi o prima</translation>
    </message>
    <message>
        <source>Delay every start</source>
        <translation>Ritarda ogni partenza</translation>
    </message>
    <message>
        <source>Minutes to delay every start (negative: earlier):</source>
        <translation>Minuti di ritardo per ogni partenza (negativo: prima):</translation>
    </message>
    <message>
        <source>Move every start by %1 minutes, the start list&apos;s times with them? A playing takes the change over.</source>
        <translation>Spostare ogni partenza di %1 minuti, con gli orari della lista di partenza? Una riproduzione in corso adotta la modifica.</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>Before each start, minutes</source>
        <translation>Prima di ogni partenza, minuti</translation>
    </message>
    <message>
        <source>Before each start, seconds</source>
        <translation>Prima di ogni partenza, secondi</translation>
    </message>
    <message>
        <source>Before each start, tenths</source>
        <translation>Prima di ogni partenza, decimi</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the call-up: </source>
        <translation>Impossibile aggiungere la chiamata: </translation>
    </message>
    <message>
        <source>There is no start list yet: import one with File &gt; Start list... so that the call-up has names to call.</source>
        <translation>Non c&apos;è ancora una lista di partenza: importarne una con File &gt; Lista di partenza... perché la chiamata abbia nomi da chiamare.</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the call-up: </source>
        <translation>Impossibile modificare la chiamata: </translation>
    </message>
    <message>
        <source>Call-up</source>
        <translation>Chiamata</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:s</translation>
    </message>
    <message>
        <source>Speak the start list&apos;s entries of each start, before it</source>
        <translation>Annunciare prima di ogni partenza gli iscritti della lista di partenza che partono allora</translation>
    </message>
    <message>
        <source>What is said for each entry: {time}, {bib}, {name}, {class}, {club} and {course}; empty: the language&apos;s usual words</source>
        <translation>Ciò che si dice per ogni iscritto: {time}, {bib}, {name}, {class}, {club} e {course}; vuoto: le parole abituali della lingua</translation>
    </message>
    <message>
        <source>The language the call-up speaks, clock times included</source>
        <translation>La lingua della chiamata, orari compresi</translation>
    </message>
    <message>
        <source>The voice that speaks the call-up</source>
        <translation>La voce che pronuncia la chiamata</translation>
    </message>
    <message>
        <source>A call-up sounds this long before each start</source>
        <translation>Una chiamata suona questo tempo prima di ogni partenza</translation>
    </message>
    <message>
        <source>Minutes and seconds before the start, as 3:00 or 2:30.5</source>
        <translation>Minuti e secondi prima della partenza, come 3:00 o 2:30.5</translation>
    </message>
    <message>
        <source>%1 before each start, calls up: %2</source>
        <translation>%1 prima di ogni partenza, chiama: %2</translation>
    </message>
    <message>
        <source>&amp;Undo Amplify or Dampen</source>
        <translation>&amp;Annulla Amplifica o Abbassa</translation>
    </message>
    <message>
        <source>Put the recording back as it was before the last Amplify or Dampen</source>
        <translation>Riporta la registrazione com&apos;era prima dell&apos;ultimo Amplifica o Attenua</translation>
    </message>
    <message>
        <source>%1 undoes it.</source>
        <translation>%1 lo annulla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since its volume was changed; it is kept as it is now.</source>
        <translation>«%1» è cambiato dopo la modifica del volume; viene mantenuto com&apos;è ora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be put back: %2</source>
        <translation>Impossibile ripristinare «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last Amplify or Dampen.</source>
        <translation>«%1» è tornato com&apos;era prima dell&apos;ultimo Amplifica o Attenua.</translation>
    </message>
    <message>
        <source>&amp;Create and Play</source>
        <translation>&amp;Crea e riproduci</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Play</source>
        <translation>&amp;Non riprodurre</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;sporta...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>M&amp;odifica</translation>
    </message>
    <message>
        <source>Add Af&amp;ter</source>
        <translation>Aggiungi &amp;dopo</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>R&amp;iproduci</translation>
    </message>
    <message>
        <source>Play o&amp;n time</source>
        <translation>Riprod&amp;uci in orario</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Asco&amp;lta</translation>
    </message>
    <message>
        <source>Ampl&amp;ify</source>
        <translation>Am&amp;plifica</translation>
    </message>
    <message>
        <source>Damp&amp;en</source>
        <translation>A&amp;bbassa</translation>
    </message>
    <message>
        <source>Spea&amp;k text...</source>
        <translation>Leggi &amp;testo...</translation>
    </message>
    <message>
        <source>Play &amp;As It Is...</source>
        <translation>Riproduci &amp;così com&apos;è...</translation>
    </message>
    <message>
        <source>Play as it is</source>
        <translation>Riproduci così com&apos;è</translation>
    </message>
    <message>
        <source>Time of the file&apos;s first sample:</source>
        <translation>Ora del primo campione del file:</translation>
    </message>
</context>
<context>
    <name>CLiveWindow</name>
    <message>
        <source>Play on time</source>
        <translation>Riproduci in orario</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Inizia tra %1</translation>
    </message>
    <message>
        <source>Next start in %1</source>
        <translation>Prossima partenza tra %1</translation>
    </message>
    <message>
        <source>No start left</source>
        <translation>Nessuna partenza rimasta</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Ora: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Prossimo: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>Measured error: %1 ms (paced by the clock)</source>
        <translation>Scarto misurato: %1 ms (regolato dall&apos;orologio)</translation>
    </message>
    <message>
        <source>Measured error: %1 ms</source>
        <translation>Scarto misurato: %1 ms</translation>
    </message>
    <message>
        <source>Measured error: -</source>
        <translation>Scarto misurato: -</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Fermato: %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Over: nothing left to play</source>
        <translation>Finito: non resta nulla da riprodurre</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Riproduzione di %1</translation>
    </message>
    <message>
        <source>Waiting to play %1</source>
        <translation>In attesa di riprodurre %1</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Play on time</source>
        <translation>Riproduci in &amp;orario</translation>
    </message>
    <message>
        <source>Play the output again from the moment the clock has reached</source>
        <translation>Riproduci di nuovo l&apos;uscita dal momento raggiunto dall&apos;orologio</translation>
    </message>
    <message>
        <source>Stop the event&apos;s sound? Nothing more is heard until Play on time is pressed again.</source>
        <translation>Fermare il suono dell&apos;evento? Non si sentirà più nulla finché non si premerà di nuovo Riproduci in orario.</translation>
    </message>
    <message>
        <source>&amp;Stop the Sound</source>
        <translation>&amp;Ferma il suono</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Continua la riproduzione</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Non in riproduzione</translation>
    </message>
    <message>
        <source>Stopped: the event&apos;s sound is not playing</source>
        <translation>Fermato: il suono dell&apos;evento non è in riproduzione</translation>
    </message>
    <message>
        <source>There is no %1 yet. Create it now (%2 of sound) and play it on time?</source>
        <translation>%1 non esiste ancora. Crearlo ora (%2 di suono) e riprodurlo in orario?</translation>
    </message>
    <message>
        <source>%1 does not hold what the schedule and its messages make now: it holds %2 of sound, they make %3, and the two differ from %4 on. Create it again and play the new file on time?</source>
        <translation>%1 non contiene ciò che il programma e i suoi messaggi producono ora: contiene %2 di suono, essi producono %3, e i due differiscono da %4 in poi. Ricrearlo e riprodurre il nuovo file in orario?</translation>
    </message>
    <message>
        <source>Nothing plays: there is no %1 yet. Press Create, then Play on time.</source>
        <translation>Non viene riprodotto nulla: %1 non esiste ancora. Premere Crea, poi Riproduci in orario.</translation>
    </message>
    <message>
        <source>Nothing plays: %1 is not what the schedule and its messages make now, and played on time it would sound the wrong messages at the wrong moments. Press Create, then Play on time.</source>
        <translation>Non viene riprodotto nulla: %1 non è ciò che il programma e i suoi messaggi producono ora, e riprodotto in orario farebbe sentire messaggi sbagliati nei momenti sbagliati. Premere Crea, poi Riproduci in orario.</translation>
    </message>
    <message>
        <source>Ends in %1</source>
        <translation>Finisce tra %1</translation>
    </message>
    <message>
        <source>Played as it is, its first sample at %1: the window names none of its messages, and saved changes are not taken over.</source>
        <translation>Riprodotto così com&apos;è, il primo campione alle %1: la finestra non nomina nessuno dei suoi messaggi e le modifiche salvate non vengono recepite.</translation>
    </message>
</context>
<context>
    <name>CMaintenanceDlg</name>
    <message>
        <source>Recording Maintenance</source>
        <translation>Manutenzione delle registrazioni</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Tipo di registrazione</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Customised Times and Numbers</source>
        <translation>Orari e numeri personalizzati</translation>
    </message>
    <message>
        <source>List the recordings no message uses</source>
        <translation>Elenca le registrazioni che nessun messaggio usa</translation>
    </message>
    <message>
        <source>List your own recordings of the hour and number words</source>
        <translation>Elenca le tue registrazioni delle parole di ore e numeri</translation>
    </message>
    <message>
        <source>Delete the selected recordings&apos; files</source>
        <translation>Elimina i file delle registrazioni selezionate</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>hour: </source>
        <translation>ora: </translation>
    </message>
    <message>
        <source>number: </source>
        <translation>numero: </translation>
    </message>
    <message>
        <source>Delete the recordings %1? Their files are removed for good.</source>
        <translation>Eliminare le registrazioni %1? I loro file vengono rimossi definitivamente.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Mantienile</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>Play the chosen recording</source>
        <translation>Riproduci la registrazione scelta</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Fatto</translation>
    </message>
</context>
<context>
    <name>CProgressWnd</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annulla </translation>
    </message>
</context>
<context>
    <name>CRecordTimesDlg</name>
    <message>
        <source>Record Times</source>
        <translation>Registra orari</translation>
    </message>
    <message>
        <source>%1
(0 prefix)</source>
        <translation>%1
(con 0 davanti)</translation>
    </message>
    <message>
        <source>midnight
(00:00)</source>
        <translation>mezzanotte
(00:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 a.m.)</source>
        <translation>le %1
(%1 del mattino)</translation>
    </message>
    <message>
        <source>noon
(12:00)</source>
        <translation>mezzogiorno
(12:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 p.m.)</source>
        <translation>le %1
(%1 del pomeriggio)</translation>
    </message>
    <message>
        <source>Ooops !</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Time/Number</source>
        <translation>Ora/Numero</translation>
    </message>
    <message>
        <source>Record sequentially</source>
        <translation>Registra in sequenza</translation>
    </message>
    <message>
        <source>Step through the hour and number words (arrow keys)</source>
        <translation>Scorri le parole di ore e numeri (frecce)</translation>
    </message>
    <message>
        <source>Play your own recording of this word</source>
        <translation>Riproduci la tua registrazione di questa parola</translation>
    </message>
    <message>
        <source>Record this word from the microphone</source>
        <translation>Registra questa parola dal microfono</translation>
    </message>
    <message>
        <source>After each recording, go on to the next word</source>
        <translation>Dopo ogni registrazione, passa alla parola successiva</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Acceso durante la registrazione</translation>
    </message>
    <message>
        <source>Make every hour and number word from a voice of another language</source>
        <translation>Crea tutte le parole di ore e numeri con una voce di un&apos;altra lingua</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>&amp;Ferma registrazione</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>&amp;Avvia registrazione</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;) and as the hour before its minutes (&quot;%1:05&quot;).</source>
        <translation>Registra %1, detto come minuti dopo l&apos;ora («10:%1») e come ora prima dei suoi minuti («%1:05»).</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;).</source>
        <translation>Registra %1, detto come minuti dopo l&apos;ora («10:%1»).</translation>
    </message>
    <message>
        <source>Records %1, said as the hour before its minutes, without the leading zero of the minutes (&quot;%1:05&quot;).</source>
        <translation>Registra %1, detto come ora prima dei suoi minuti, senza lo zero iniziale dei minuti («%1:05»).</translation>
    </message>
    <message>
        <source>Records the hour %1 said alone, on the full hour (&quot;%1:00&quot;).</source>
        <translation>Registra l&apos;ora %1 detta da sola, all&apos;ora esatta («%1:00»).</translation>
    </message>
    <message>
        <source>There is no own recording yet (%1): the stock voice says this word.</source>
        <translation>Non c&apos;è ancora una registrazione propria (%1): la voce fornita dice questa parola.</translation>
    </message>
    <message>
        <source>Your own recording (%1) is used; Play plays it.</source>
        <translation>Viene usata la tua registrazione (%1); Riproduci la fa sentire.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>Fa&amp;tto</translation>
    </message>
    <message>
        <source>Clock voice in a &amp;language...</source>
        <translation>&amp;Voce dell&apos;orologio in una lingua...</translation>
    </message>
</context>
<context>
    <name>CSpeakTextDlg</name>
    <message>
        <source>Speak Text</source>
        <translation>Leggi testo</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Lettura del testo</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Voce:</translation>
    </message>
    <message>
        <source>&amp;Recording name:</source>
        <translation>&amp;Nome della registrazione:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>No temporary file could be made to play the text.</source>
        <translation>Impossibile creare un file temporaneo per riprodurre il testo.</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with the spoken text?</source>
        <translation>Esiste già una registrazione chiamata «%1». Sostituirla con il testo pronunciato?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Mantienila</translation>
    </message>
</context>
<context>
    <name>CStartListDialog</name>
    <message>
        <source>Start list</source>
        <translation>Lista di partenza</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Start place:</source>
        <translation>Luogo di partenza:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Partenza</translation>
    </message>
    <message>
        <source>Bib</source>
        <translation>Pettorale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Start place</source>
        <translation>Luogo di partenza</translation>
    </message>
    <message>
        <source>&amp;Hear call-up</source>
        <translation>&amp;Ascolta la chiamata</translation>
    </message>
    <message>
        <source>Set &amp;schedule from list...</source>
        <translation>&amp;Orario dalla lista...</translation>
    </message>
    <message>
        <source>Pronunciations (one &quot;written&lt;Tab&gt;spoken&quot; per line):</source>
        <translation>Pronunce (una riga &quot;scritto&lt;Tab&gt;detto&quot; ciascuna):</translation>
    </message>
    <message>
        <source>Save &amp;pronunciations</source>
        <translation>&amp;Salva le pronunce</translation>
    </message>
    <message>
        <source>Import start list</source>
        <translation>Importa la lista di partenza</translation>
    </message>
    <message>
        <source>Start lists (*.xml *.csv *.txt);;All files (*)</source>
        <translation>Liste di partenza (*.xml *.csv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>No start list has been imported.</source>
        <translation>Nessuna lista di partenza importata.</translation>
    </message>
    <message>
        <source>Entries: %1. Read from %2</source>
        <translation>Voci: %1. Lette da %2</translation>
    </message>
    <message>
        <source>All start places</source>
        <translation>Tutti i luoghi di partenza</translation>
    </message>
    <message>
        <source>Replace the start list (entries: %1) with the one in %2?</source>
        <translation>Sostituire la lista di partenza (voci: %1) con quella in %2?</translation>
    </message>
    <message>
        <source>Remove the start list? Call-ups will have nobody to call.</source>
        <translation>Rimuovere la lista di partenza? Le chiamate non avranno nessuno da chiamare.</translation>
    </message>
    <message>
        <source>Set the first start to %1 and the last start to %2? The starts of the list are not evenly spaced, so the interval stays as it is.</source>
        <translation>Impostare la prima partenza alle %1 e l&apos;ultima alle %2? Le partenze della lista non sono equidistanti, quindi l&apos;intervallo resta invariato.</translation>
    </message>
    <message>
        <source>Set the first start to %1, the last start to %2 and the interval to %3?</source>
        <translation>Impostare la prima partenza alle %1, l&apos;ultima alle %2 e l&apos;intervallo a %3?</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Errore di importazione</translation>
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
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Kestrune shows the chosen language when it starts next time.</source>
        <translation>Kestrune mostrerà la lingua scelta al prossimo avvio.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Lingua del desktop</translation>
    </message>
</context>
</TS>
