<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Kestrune</source>
        <translation>O programu Kestrune</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Read This</source>
        <translation>Přečtěte si</translation>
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
        <translation>Hlas hodin v jazyce</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Jazyk:</translation>
    </message>
    <message>
        <source>&amp;Make Clock Voice</source>
        <translation>&amp;Vytvořit hlas hodin</translation>
    </message>
    <message>
        <source>The %1 clock voice is made; the spoken times use it from now on.</source>
        <translation>Hlas hodin (%1) je vytvořen; vyslovované časy ho od teď používají.</translation>
    </message>
    <message>
        <source>The Custom folder already holds %1 clock-voice files. Replace them?</source>
        <translation>Složka Custom už obsahuje %1 souborů hlasu hodin. Nahradit je?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Nahradit</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Ponechat je</translation>
    </message>
</context>
<context>
    <name>CDisplayDialog</name>
    <message>
        <source>Start clock display</source>
        <translation>Zobrazení startovních hodin</translation>
    </message>
    <message>
        <source>Shows the time of day, the countdown to the next start and the next message on any screen with a web browser.</source>
        <translation>Zobrazuje denní čas, odpočet do dalšího startu a další hlášení na libovolné obrazovce s webovým prohlížečem.</translation>
    </message>
    <message>
        <source>Open to the local network (phones, tablets, other computers)</source>
        <translation>Zpřístupnit v místní síti (telefony, tablety, jiné počítače)</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>The schedule has no start yet.</source>
        <translation>Rozpis zatím nemá žádný start.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Neběží.</translation>
    </message>
    <message>
        <source>Open &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in a browser.</source>
        <translation>Otevřete &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; v prohlížeči.</translation>
    </message>
    <message>
        <source>Open to the &amp;Network</source>
        <translation>Zpřístupnit v &amp;síti</translation>
    </message>
    <message>
        <source>Serve the page to phones and other computers of the local network</source>
        <translation>Poskytnout stránku telefonům a jiným počítačům v místní síti</translation>
    </message>
    <message>
        <source>This computer only: it has no network address that a phone could reach.</source>
        <translation>Jen tento počítač: nemá síťovou adresu, na kterou by telefon dosáhl.</translation>
    </message>
    <message>
        <source>This computer only: phones and other computers cannot open this address.</source>
        <translation>Jen tento počítač: telefony a jiné počítače tuto adresu otevřít nemohou.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;vřít</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zastavit</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>S&amp;pustit</translation>
    </message>
</context>
<context>
    <name>CFolderDialog</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Složku %1 se nepodařilo vytvořit.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kestrune Help</source>
        <translation>Nápověda Kestrune</translation>
    </message>
</context>
<context>
    <name>CKestruneApp</name>
    <message>
        <source>%1 was changed by another program after Kestrune read it. Saving here replaces that change with this window&apos;s configuration.</source>
        <translation>Soubor %1 změnil jiný program poté, co ho Kestrune načetl. Uložení sem tuto změnu nahradí konfigurací tohoto okna.</translation>
    </message>
    <message>
        <source>Save Over It</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>No file was chosen: the configuration is not saved yet.</source>
        <translation>Nebyl vybrán žádný soubor: konfigurace zatím není uložena.</translation>
    </message>
    <message>
        <source>The configuration could not be saved, and the changes made would be lost.</source>
        <translation>Konfiguraci se nepodařilo uložit a provedené změny by se ztratily.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Uložit jinam…</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Ukončit bez uložení</translation>
    </message>
    <message>
        <source>Save the configuration elsewhere</source>
        <translation>Uložit konfiguraci jinam</translation>
    </message>
    <message>
        <source>Configuration (*.xml);;All files (*)</source>
        <translation>Konfigurace (*.xml);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Kestrune is already open on the data folder %1. Use that window, or close it and start Kestrune again.</source>
        <translation>Kestrune je již otevřen s datovou složkou %1. Použijte toto okno, nebo je zavřete a spusťte Kestrune znovu.</translation>
    </message>
    <message>
        <source>Don&apos;t Save Now</source>
        <translation>Teď neukládat</translation>
    </message>
    <message>
        <source>The configuration could not be saved: the changes made since the last save are not kept yet.</source>
        <translation>Konfiguraci se nepodařilo uložit: změny provedené od posledního uložení zatím nejsou zachovány.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Teď ne</translation>
    </message>
</context>
<context>
    <name>CKestruneDlg</name>
    <message>
        <source>%1 messages have no usable sound and are listed with length 0:</source>
        <translation>%1 hlášení nemá použitelný zvuk a jsou uvedena s délkou 0:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>a %1 dalších.</translation>
    </message>
    <message>
        <source>Start &amp;list...</source>
        <translation>Startovní &amp;listina...</translation>
    </message>
    <message>
        <source>Import the start list and hear its call-ups</source>
        <translation>Importovat startovní listinu a poslechnout výzvy</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Vytvořit</translation>
    </message>
    <message>
        <source>Create the recording</source>
        <translation>Vytvořit nahrávku</translation>
    </message>
    <message>
        <source>Export files for current recording to a folder</source>
        <translation>Exportovat soubory aktuální nahrávky do složky</translation>
    </message>
    <message>
        <source>Import data from a folder containing a Kestrune configuration</source>
        <translation>Importovat data ze složky s konfigurací Kestrune</translation>
    </message>
    <message>
        <source>Start clock &amp;display...</source>
        <translation>&amp;Zobrazení startovních hodin...</translation>
    </message>
    <message>
        <source>Show the start clock on other screens</source>
        <translation>Zobrazit startovní hodiny na jiných obrazovkách</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Ukončit program</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Hlášení</translation>
    </message>
    <message>
        <source>&amp;Maintenance...</source>
        <translation>Ú&amp;držba...</translation>
    </message>
    <message>
        <source>Remove unused messages</source>
        <translation>Odstranit nepoužitá hlášení</translation>
    </message>
    <message>
        <source>&amp;Record Clock...</source>
        <translation>&amp;Nahrát hodiny...</translation>
    </message>
    <message>
        <source>Re-record clock voice messages</source>
        <translation>Znovu nahrát slova hlasu hodin</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>About Kestrune</source>
        <translation>O programu Kestrune</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Max Duration</source>
        <translation>Max. délka</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Načasování</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Zazní</translation>
    </message>
    <message>
        <source>A message must be selected</source>
        <translation>Musí být vybráno hlášení</translation>
    </message>
    <message>
        <source>Unexpected error: </source>
        <translation>Neočekávaná chyba: </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Rozpis</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Od :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>every</source>
        <translation>každých</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Výstupní soubor:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Hlášení</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Next start + </source>
        <translation>Další start + </translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>(re)Record Message</source>
        <translation>(Znovu) nahrát hlášení</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Hour of the first start (0-23)</source>
        <translation>Hodina prvního startu (0-23)</translation>
    </message>
    <message>
        <source>Minute of the first start (0-59)</source>
        <translation>Minuta prvního startu (0-59)</translation>
    </message>
    <message>
        <source>Hour of the last start (0-23)</source>
        <translation>Hodina posledního startu (0-23)</translation>
    </message>
    <message>
        <source>Minute of the last start (0-59)</source>
        <translation>Minuta posledního startu (0-59)</translation>
    </message>
    <message>
        <source>Minutes between two starts (0-179)</source>
        <translation>Minuty mezi dvěma starty (0-179)</translation>
    </message>
    <message>
        <source>Seconds between two starts (0-59)</source>
        <translation>Sekundy mezi dvěma starty (0-59)</translation>
    </message>
    <message>
        <source>The file Create makes: a name ending .mp3 or .wav</source>
        <translation>Soubor, který vytvoří Vytvořit: název končící .mp3 nebo .wav</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Vybrat výstupní soubor</translation>
    </message>
    <message>
        <source>The messages of each interval, in the order they sound</source>
        <translation>Hlášení každého intervalu v pořadí, v jakém zazní</translation>
    </message>
    <message>
        <source>Remove the selected messages from the schedule</source>
        <translation>Odebrat vybraná hlášení z rozpisu</translation>
    </message>
    <message>
        <source>Change the timing of the selected message</source>
        <translation>Změnit načasování vybraného hlášení</translation>
    </message>
    <message>
        <source>Add a message that sounds right after the selected one</source>
        <translation>Přidat hlášení, které zazní hned po vybraném</translation>
    </message>
    <message>
        <source>Create the output file for the whole schedule</source>
        <translation>Vytvořit výstupní soubor pro celý rozpis</translation>
    </message>
    <message>
        <source>Play the output file with the desktop&apos;s player</source>
        <translation>Přehrát výstupní soubor přehrávačem pracovního prostředí</translation>
    </message>
    <message>
        <source>Sound a recording, or the time of the next minute</source>
        <translation>Přehrát nahrávku nebo čas příští minuty</translation>
    </message>
    <message>
        <source>The recording or spoken time to sound</source>
        <translation>Nahrávka nebo vyslovený čas, který zazní</translation>
    </message>
    <message>
        <source>Speak the time of the next start plus some minutes</source>
        <translation>Vyslovit čas dalšího startu plus několik minut</translation>
    </message>
    <message>
        <source>Minutes added to the next start</source>
        <translation>Minuty přičtené k dalšímu startu</translation>
    </message>
    <message>
        <source>Sound at a moment within each interval</source>
        <translation>Zaznít v určitý okamžik každého intervalu</translation>
    </message>
    <message>
        <source>Whether the message starts or finishes at that moment</source>
        <translation>Zda hlášení v tu chvíli začíná, nebo končí</translation>
    </message>
    <message>
        <source>Minutes into the interval (0-59)</source>
        <translation>Minuty od začátku intervalu (0-59)</translation>
    </message>
    <message>
        <source>Seconds into the interval (0-59)</source>
        <translation>Sekundy od začátku intervalu (0-59)</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Desetiny sekundy</translation>
    </message>
    <message>
        <source>Sound right after another message</source>
        <translation>Zaznít hned po jiném hlášení</translation>
    </message>
    <message>
        <source>The message this one follows</source>
        <translation>Hlášení, po kterém toto následuje</translation>
    </message>
    <message>
        <source>Add the message to the schedule; in Update mode, change it</source>
        <translation>Přidat hlášení do rozpisu; v režimu úprav ho změnit</translation>
    </message>
    <message>
        <source>Leave Update mode without changing the message (Escape)</source>
        <translation>Opustit režim úprav beze změny hlášení (Escape)</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Svítí během nahrávání</translation>
    </message>
    <message>
        <source>Name of the recording to make, play or change</source>
        <translation>Název nahrávky k nahrání, přehrání nebo úpravě</translation>
    </message>
    <message>
        <source>Record from the microphone under this name</source>
        <translation>Nahrát z mikrofonu pod tímto názvem</translation>
    </message>
    <message>
        <source>Play this recording</source>
        <translation>Přehrát tuto nahrávku</translation>
    </message>
    <message>
        <source>Make this recording louder</source>
        <translation>Zesílit tuto nahrávku</translation>
    </message>
    <message>
        <source>Make this recording quieter</source>
        <translation>Zeslabit tuto nahrávku</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Začíná</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Končí</translation>
    </message>
    <message>
        <source>After %1 +%2</source>
        <translation>Po %1 +%2</translation>
    </message>
    <message>
        <source>Finishing %1</source>
        <translation>Končí %1</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>Začíná %1</translation>
    </message>
    <message>
        <source> (outside the interval: not heard)</source>
        <translation> (mimo interval: neuslyšíte)</translation>
    </message>
    <message>
        <source>Couldn&apos;t add new recording: </source>
        <translation>Novou nahrávku nelze přidat: </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete items : %1. Some recording runs after them.</source>
        <translation>Položky nelze smazat: %1. Po nich následuje nějaká nahrávka.</translation>
    </message>
    <message>
        <source>no program to play %1 files is set up on this desktop</source>
        <translation>v tomto prostředí není nastaven žádný program pro přehrávání souborů %1</translation>
    </message>
    <message>
        <source>the desktop could not start a program to play it</source>
        <translation>prostředí nedokázalo spustit program k přehrání</translation>
    </message>
    <message>
        <source>Recording Creation</source>
        <translation>Vytváření nahrávky</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Soubor %1 byl vytvořen.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>Soubor %1 nelze přehrát: %2.</translation>
    </message>
    <message>
        <source>Make a recording of this name from a typed text</source>
        <translation>Vytvořit nahrávku tohoto názvu z napsaného textu</translation>
    </message>
    <message>
        <source>Export to new folder</source>
        <translation>Exportovat do nové složky</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>%1 already holds a configuration. Replace it?</source>
        <translation>%1 už obsahuje konfiguraci. Nahradit ji?</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importovat složku</translation>
    </message>
    <message>
        <source>Sound recording is not available.</source>
        <translation>Nahrávání zvuku není k dispozici.</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Z&amp;astavit nahrávání</translation>
    </message>
    <message>
        <source>No recording selected</source>
        <translation>Není vybrána žádná nahrávka</translation>
    </message>
    <message>
        <source>Message %1: Recording doesn&apos;t exist</source>
        <translation>Hlášení %1: Nahrávka neexistuje</translation>
    </message>
    <message>
        <source>From, hour</source>
        <translation>Od, hodina</translation>
    </message>
    <message>
        <source>From, minutes</source>
        <translation>Od, minuty</translation>
    </message>
    <message>
        <source>To, hour</source>
        <translation>Do, hodina</translation>
    </message>
    <message>
        <source>To, minutes</source>
        <translation>Do, minuty</translation>
    </message>
    <message>
        <source>Every, minutes</source>
        <translation>Každých, minut</translation>
    </message>
    <message>
        <source>Every, seconds</source>
        <translation>Každých, sekund</translation>
    </message>
    <message>
        <source>Offset, minutes</source>
        <translation>Posun, minuty</translation>
    </message>
    <message>
        <source>Offset, seconds</source>
        <translation>Posun, sekundy</translation>
    </message>
    <message>
        <source>Offset, tenths</source>
        <translation>Posun, desetiny</translation>
    </message>
    <message>
        <source>Next start +, minutes</source>
        <translation>Další start +, minuty</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Výstupní soubor</translation>
    </message>
    <message>
        <source>Play on &amp;time...</source>
        <translation>Přehrát &amp;načas...</translation>
    </message>
    <message>
        <source>Play the output in step with the clock</source>
        <translation>Přehrávat výstup v souladu s hodinami</translation>
    </message>
    <message>
        <source>Sound de&amp;vice...</source>
        <translation>Zvukov&amp;é zařízení...</translation>
    </message>
    <message>
        <source>Choose the ALSA device that records and plays on time</source>
        <translation>Vybrat zařízení ALSA, které nahrává a přehrává načas</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>says the start&apos;s time</source>
        <translation>říká čas startu</translation>
    </message>
    <message>
        <source>Create makes %1</source>
        <translation>Vytvořit vytvoří %1</translation>
    </message>
    <message>
        <source>Recording and playing on time use the ALSA device &quot;%1&quot;.</source>
        <translation>Nahrávání a přehrávání načas používá zařízení ALSA „%1“.</translation>
    </message>
    <message>
        <source>Sound Device</source>
        <translation>Zvukové zařízení</translation>
    </message>
    <message>
        <source>ALSA device to record from and to play on time:</source>
        <translation>Zařízení ALSA pro nahrávání a přehrávání načas:</translation>
    </message>
    <message>
        <source>No sound input could be opened on the ALSA device &quot;%1&quot; (%2). Connect a microphone, or choose another device with File &gt; Sound device.</source>
        <translation>Na zařízení ALSA „%1“ se nepodařilo otevřít žádný zvukový vstup (%2). Připojte mikrofon, nebo zvolte jiné zařízení v nabídce Soubor &gt; Zvukové zařízení.</translation>
    </message>
    <message>
        <source>No sound output could be opened on the ALSA device &quot;%1&quot; (%2). Connect speakers or headphones, or choose another device with File &gt; Sound device.</source>
        <translation>Na zařízení ALSA „%1“ se nepodařilo otevřít žádný zvukový výstup (%2). Připojte reproduktory nebo sluchátka, nebo zvolte jiné zařízení v nabídce Soubor &gt; Zvukové zařízení.</translation>
    </message>
    <message>
        <source>Play on time</source>
        <translation>Přehrát načas</translation>
    </message>
    <message>
        <source>Play the output so that each message sounds at its moment by the clock</source>
        <translation>Přehrávat výstup tak, aby každé hlášení zaznělo ve svou chvíli podle hodin</translation>
    </message>
    <message>
        <source>says the start&apos;s time + %1 min</source>
        <translation>říká čas startu + %1 min</translation>
    </message>
    <message>
        <source>%1: %2 for the %3 start</source>
        <translation>%1: %2 pro start v %3</translation>
    </message>
    <message>
        <source>%1: %2 at %3</source>
        <translation>%1: %2 v %3</translation>
    </message>
    <message>
        <source>%1 is placed at %2, but the starts are only %3 apart: it falls outside the interval and is not heard.</source>
        <translation>%1 je umístěno na %2, ale starty jsou od sebe jen %3: padá mimo interval a není slyšet.</translation>
    </message>
    <message>
        <source>This spoken time is not a start: it %1, and the starts are %2 apart. Set its minutes to a multiple of the interval to speak a start&apos;s time.</source>
        <translation>Tento hlášený čas není start: %1 a starty jsou od sebe %2. Nastavte jeho minuty na násobek intervalu, aby hlásil čas startu.</translation>
    </message>
    <message>
        <source>It %1.</source>
        <translation>Tento čas %1.</translation>
    </message>
    <message>
        <source>Delete %1 from the schedule?</source>
        <translation>Odstranit %1 z rozpisu?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Ponechat</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Soubory WAV (*.wav)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Soubory MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Output File: the name must end in .wav or .mp3.</source>
        <translation>Výstupní soubor: název musí končit na .wav nebo .mp3.</translation>
    </message>
    <message>
        <source>Every, minutes: the interval between starts must be longer than zero.</source>
        <translation>Každých, minut: interval mezi starty musí být větší než nula.</translation>
    </message>
    <message>
        <source>1 message</source>
        <translation>1 hlášení</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 hlášení</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 zvuk</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 zvuků</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Nahradit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>%1 already holds other files. Export into it? Its files stay; sounds of the same names are copied beside them.</source>
        <translation>%1 již obsahuje jiné soubory. Exportovat do ní? Její soubory zůstanou; zvuky se stejnými názvy se zkopírují vedle nich.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportovat</translation>
    </message>
    <message>
        <source>Exported the schedule (%1) and its sounds to %2.</source>
        <translation>Rozpis (%1) a jeho zvuky byly exportovány do %2.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and adds %3.</source>
        <translation>Importovat z %1?
Tím se nahradí rozpis (%2) a přidá se %3.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and the sounds of the same names: %3.</source>
        <translation>Importovat z %1?
Tím se nahradí rozpis (%2) a zvuky se stejnými názvy: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importovat</translation>
    </message>
    <message>
        <source>Imported the schedule (%1) and %2 from %3.</source>
        <translation>Rozpis (%1) a %2 byly importovány z %3.</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>N&amp;ahrát</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with a new recording from the microphone?</source>
        <translation>Nahrávka s názvem „%1“ již existuje. Nahradit ji novou nahrávkou z mikrofonu?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Ponechat ji</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder.</source>
        <translation>„%1“ je o %2 % hlasitější.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % softer.</source>
        <translation>„%1“ je o %2 % tišší.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is as loud as it can be: %2 % more would clip it by %3 dB. Nothing was changed.</source>
        <translation>„%1“ je tak hlasitá, jak jen může být: o %2 % více by ji přebudilo o %3 dB. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder, as loud as it can be: %3 % would have clipped it by %4 dB.</source>
        <translation>„%1“ je o %2 % hlasitější, tak hlasitá, jak jen může být: %3 % by ji přebudilo o %4 dB.</translation>
    </message>
    <message>
        <source>The event&apos;s sound is playing on time. Stop it and leave Kestrune?</source>
        <translation>Zvuk závodu se přehrává načas. Zastavit jej a ukončit Kestrune?</translation>
    </message>
    <message>
        <source>&amp;Stop and Leave</source>
        <translation>&amp;Zastavit a ukončit</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Pokračovat v přehrávání</translation>
    </message>
    <message>
        <source>Dela&amp;y every start...</source>
        <translation>&amp;Odložit každý start...</translation>
    </message>
    <message>
        <source>Move every start and the start list later or earlier</source>
        <translation>Posunout každý start a startovní listinu později nebo dříve</translation>
    </message>
    <message>
        <source>Delay every start</source>
        <translation>Odložit každý start</translation>
    </message>
    <message>
        <source>Minutes to delay every start (negative: earlier):</source>
        <translation>Minuty, o které se odloží každý start (záporné: dříve):</translation>
    </message>
    <message>
        <source>Move every start by %1 minutes, the start list&apos;s times with them? A playing takes the change over.</source>
        <translation>Posunout každý start o %1 minut a časy startovní listiny s ním? Probíhající přehrávání změnu převezme.</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Posunout</translation>
    </message>
    <message>
        <source>Before each start, minutes</source>
        <translation>Před každým startem, minuty</translation>
    </message>
    <message>
        <source>Before each start, seconds</source>
        <translation>Před každým startem, sekundy</translation>
    </message>
    <message>
        <source>Before each start, tenths</source>
        <translation>Před každým startem, desetiny</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the call-up: </source>
        <translation>Výzvu nelze přidat: </translation>
    </message>
    <message>
        <source>There is no start list yet: import one with File &gt; Start list... so that the call-up has names to call.</source>
        <translation>Startovní listina zatím není: importujte ji přes Soubor &gt; Startovní listina..., aby výzva měla koho vyvolat.</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the call-up: </source>
        <translation>Výzvu nelze změnit: </translation>
    </message>
    <message>
        <source>Call-up</source>
        <translation>Výzva</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:s</translation>
    </message>
    <message>
        <source>Speak the start list&apos;s entries of each start, before it</source>
        <translation>Před každým startem vyvolat závodníky startovní listiny, kteří v něm startují</translation>
    </message>
    <message>
        <source>What is said for each entry: {time}, {bib}, {name}, {class}, {club} and {course}; empty: the language&apos;s usual words</source>
        <translation>Co se řekne u každého závodníka: {time}, {bib}, {name}, {class}, {club} a {course}; prázdné: obvyklá slova jazyka</translation>
    </message>
    <message>
        <source>The language the call-up speaks, clock times included</source>
        <translation>Jazyk výzvy včetně časů</translation>
    </message>
    <message>
        <source>The voice that speaks the call-up</source>
        <translation>Hlas, který výzvu čte</translation>
    </message>
    <message>
        <source>A call-up sounds this long before each start</source>
        <translation>Výzva zazní tolik před každým startem</translation>
    </message>
    <message>
        <source>Minutes and seconds before the start, as 3:00 or 2:30.5</source>
        <translation>Minuty a sekundy před startem, např. 3:00 nebo 2:30.5</translation>
    </message>
    <message>
        <source>%1 before each start, calls up: %2</source>
        <translation>%1 před každým startem, vyvolá: %2</translation>
    </message>
    <message>
        <source>&amp;Undo Amplify or Dampen</source>
        <translation>&amp;Zpět Zesílit nebo Zeslabit</translation>
    </message>
    <message>
        <source>Put the recording back as it was before the last Amplify or Dampen</source>
        <translation>Vrátit nahrávku do stavu před posledním Zesílit nebo Zeslabit</translation>
    </message>
    <message>
        <source>%1 undoes it.</source>
        <translation>%1 to vrátí.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since its volume was changed; it is kept as it is now.</source>
        <translation>„%1“ se od změny hlasitosti změnila; ponechává se, jak je teď.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be put back: %2</source>
        <translation>„%1“ nelze vrátit: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last Amplify or Dampen.</source>
        <translation>„%1“ je zase jako před posledním Zesílit nebo Zeslabit.</translation>
    </message>
    <message>
        <source>&amp;Create and Play</source>
        <translation>&amp;Vytvořit a přehrát</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Play</source>
        <translation>&amp;Nepřehrávat</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Před</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportovat...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovat...</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;ktualizovat</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Př&amp;idat</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>P&amp;rocházet...</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>Add Af&amp;ter</source>
        <translation>Přidat &amp;za</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>P&amp;řehrát</translation>
    </message>
    <message>
        <source>Play o&amp;n time</source>
        <translation>&amp;Přehrát načas</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Zru&amp;šit</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Př&amp;ehrát</translation>
    </message>
    <message>
        <source>Ampl&amp;ify</source>
        <translation>Zes&amp;ílit</translation>
    </message>
    <message>
        <source>Damp&amp;en</source>
        <translation>Zes&amp;labit</translation>
    </message>
    <message>
        <source>Spea&amp;k text...</source>
        <translation>Vyslovit &amp;text...</translation>
    </message>
    <message>
        <source>Play &amp;As It Is...</source>
        <translation>Přehrát &amp;tak, jak je...</translation>
    </message>
    <message>
        <source>Play as it is</source>
        <translation>Přehrát tak, jak je</translation>
    </message>
    <message>
        <source>Time of the file&apos;s first sample:</source>
        <translation>Čas prvního vzorku souboru:</translation>
    </message>
</context>
<context>
    <name>CLiveWindow</name>
    <message>
        <source>Play on time</source>
        <translation>Přehrát načas</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Začíná za %1</translation>
    </message>
    <message>
        <source>Next start in %1</source>
        <translation>Další start za %1</translation>
    </message>
    <message>
        <source>No start left</source>
        <translation>Žádný další start</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Nyní: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Další: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>Measured error: %1 ms (paced by the clock)</source>
        <translation>Naměřená odchylka: %1 ms (řízeno hodinami)</translation>
    </message>
    <message>
        <source>Measured error: %1 ms</source>
        <translation>Naměřená odchylka: %1 ms</translation>
    </message>
    <message>
        <source>Measured error: -</source>
        <translation>Naměřená odchylka: -</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Zastaveno: %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Over: nothing left to play</source>
        <translation>Konec: nic dalšího k přehrání</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Přehrává se %1</translation>
    </message>
    <message>
        <source>Waiting to play %1</source>
        <translation>Čeká na přehrání %1</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zastavit</translation>
    </message>
    <message>
        <source>&amp;Play on time</source>
        <translation>Přehrát &amp;načas</translation>
    </message>
    <message>
        <source>Play the output again from the moment the clock has reached</source>
        <translation>Přehrát výstup znovu od okamžiku, kterého dosáhly hodiny</translation>
    </message>
    <message>
        <source>Stop the event&apos;s sound? Nothing more is heard until Play on time is pressed again.</source>
        <translation>Zastavit zvuk závodu? Nic dalšího nezazní, dokud znovu nestisknete Přehrát načas.</translation>
    </message>
    <message>
        <source>&amp;Stop the Sound</source>
        <translation>&amp;Zastavit zvuk</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Pokračovat v přehrávání</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nepřehrává se</translation>
    </message>
    <message>
        <source>Stopped: the event&apos;s sound is not playing</source>
        <translation>Zastaveno: zvuk závodu se nepřehrává</translation>
    </message>
    <message>
        <source>There is no %1 yet. Create it now (%2 of sound) and play it on time?</source>
        <translation>%1 zatím neexistuje. Vytvořit jej teď (%2 zvuku) a přehrát načas?</translation>
    </message>
    <message>
        <source>%1 does not hold what the schedule and its messages make now: it holds %2 of sound, they make %3, and the two differ from %4 on. Create it again and play the new file on time?</source>
        <translation>%1 neobsahuje to, co teď dává rozpis a jeho hlášení: obsahuje %2 zvuku, ony dávají %3 a liší se od %4. Vytvořit jej znovu a přehrát nový soubor načas?</translation>
    </message>
    <message>
        <source>Nothing plays: there is no %1 yet. Press Create, then Play on time.</source>
        <translation>Nic se nepřehrává: %1 zatím neexistuje. Stiskněte Vytvořit a pak Přehrát načas.</translation>
    </message>
    <message>
        <source>Nothing plays: %1 is not what the schedule and its messages make now, and played on time it would sound the wrong messages at the wrong moments. Press Create, then Play on time.</source>
        <translation>Nic se nepřehrává: %1 není to, co teď dává rozpis a jeho hlášení, a přehrán načas by zněla špatná hlášení ve špatnou chvíli. Stiskněte Vytvořit a pak Přehrát načas.</translation>
    </message>
    <message>
        <source>Ends in %1</source>
        <translation>Končí za %1</translation>
    </message>
    <message>
        <source>Played as it is, its first sample at %1: the window names none of its messages, and saved changes are not taken over.</source>
        <translation>Přehrává se tak, jak je, první vzorek v %1: okno nejmenuje žádné z jeho zpráv a uložené změny se nepřebírají.</translation>
    </message>
</context>
<context>
    <name>CMaintenanceDlg</name>
    <message>
        <source>Recording Maintenance</source>
        <translation>Údržba nahrávek</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Typ nahrávky</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Hlášení</translation>
    </message>
    <message>
        <source>Customised Times and Numbers</source>
        <translation>Vlastní časy a čísla</translation>
    </message>
    <message>
        <source>List the recordings no message uses</source>
        <translation>Vypsat nahrávky, které žádné hlášení nepoužívá</translation>
    </message>
    <message>
        <source>List your own recordings of the hour and number words</source>
        <translation>Vypsat vlastní nahrávky slov hodin a čísel</translation>
    </message>
    <message>
        <source>Delete the selected recordings&apos; files</source>
        <translation>Smazat soubory vybraných nahrávek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>hour: </source>
        <translation>hodina: </translation>
    </message>
    <message>
        <source>number: </source>
        <translation>číslo: </translation>
    </message>
    <message>
        <source>Delete the recordings %1? Their files are removed for good.</source>
        <translation>Odstranit nahrávky %1? Jejich soubory budou trvale smazány.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Ponechat je</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>Play the chosen recording</source>
        <translation>Přehrát zvolenou nahrávku</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Hotovo</translation>
    </message>
</context>
<context>
    <name>CProgressWnd</name>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Zrušit </translation>
    </message>
</context>
<context>
    <name>CRecordTimesDlg</name>
    <message>
        <source>Record Times</source>
        <translation>Nahrát časy</translation>
    </message>
    <message>
        <source>%1
(0 prefix)</source>
        <translation>%1
(s úvodní 0)</translation>
    </message>
    <message>
        <source>midnight
(00:00)</source>
        <translation>půlnoc
(00:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 a.m.)</source>
        <translation>%1 hodin
(%1 dopoledne)</translation>
    </message>
    <message>
        <source>noon
(12:00)</source>
        <translation>poledne
(12:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 p.m.)</source>
        <translation>%1 hodin
(%1 odpoledne)</translation>
    </message>
    <message>
        <source>Ooops !</source>
        <translation>Jejda!</translation>
    </message>
    <message>
        <source>Time/Number</source>
        <translation>Čas/Číslo</translation>
    </message>
    <message>
        <source>Record sequentially</source>
        <translation>Nahrávat postupně</translation>
    </message>
    <message>
        <source>Step through the hour and number words (arrow keys)</source>
        <translation>Procházet slova hodin a čísel (šipky)</translation>
    </message>
    <message>
        <source>Play your own recording of this word</source>
        <translation>Přehrát vlastní nahrávku tohoto slova</translation>
    </message>
    <message>
        <source>Record this word from the microphone</source>
        <translation>Nahrát toto slovo z mikrofonu</translation>
    </message>
    <message>
        <source>After each recording, go on to the next word</source>
        <translation>Po každé nahrávce přejít na další slovo</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Svítí během nahrávání</translation>
    </message>
    <message>
        <source>Make every hour and number word from a voice of another language</source>
        <translation>Vytvořit všechna slova hodin a čísel hlasem jiného jazyka</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>&amp;Zastavit nahrávání</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>&amp;Spustit nahrávání</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;) and as the hour before its minutes (&quot;%1:05&quot;).</source>
        <translation>Nahraje %1, vyslovované jako minuty po hodině („10:%1“) a jako hodina před svými minutami („%1:05“).</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;).</source>
        <translation>Nahraje %1, vyslovované jako minuty po hodině („10:%1“).</translation>
    </message>
    <message>
        <source>Records %1, said as the hour before its minutes, without the leading zero of the minutes (&quot;%1:05&quot;).</source>
        <translation>Nahraje %1, vyslovované jako hodina před svými minutami, bez úvodní nuly minut („%1:05“).</translation>
    </message>
    <message>
        <source>Records the hour %1 said alone, on the full hour (&quot;%1:00&quot;).</source>
        <translation>Nahraje hodinu %1 vyslovenou samostatně, v celou hodinu („%1:00“).</translation>
    </message>
    <message>
        <source>There is no own recording yet (%1): the stock voice says this word.</source>
        <translation>Vlastní nahrávka zatím není (%1): toto slovo říká dodaný hlas.</translation>
    </message>
    <message>
        <source>Your own recording (%1) is used; Play plays it.</source>
        <translation>Použije se vaše nahrávka (%1); Přehrát ji přehraje.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hotovo</translation>
    </message>
    <message>
        <source>Clock voice in a &amp;language...</source>
        <translation>Hlas hodin v &amp;jazyce...</translation>
    </message>
</context>
<context>
    <name>CSpeakTextDlg</name>
    <message>
        <source>Speak Text</source>
        <translation>Vyslovit text</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Mluví se</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Jazyk:</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Hlas:</translation>
    </message>
    <message>
        <source>&amp;Recording name:</source>
        <translation>&amp;Název nahrávky:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>No temporary file could be made to play the text.</source>
        <translation>Nepodařilo se vytvořit dočasný soubor k přehrání textu.</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with the spoken text?</source>
        <translation>Nahrávka s názvem „%1“ již existuje. Nahradit ji vysloveným textem?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Nahradit</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Ponechat ji</translation>
    </message>
</context>
<context>
    <name>CStartListDialog</name>
    <message>
        <source>Start list</source>
        <translation>Startovní listina</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovat...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Odebrat</translation>
    </message>
    <message>
        <source>Start place:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Bib</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Oddíl</translation>
    </message>
    <message>
        <source>Start place</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Hear call-up</source>
        <translation>&amp;Poslechnout výzvu</translation>
    </message>
    <message>
        <source>Set &amp;schedule from list...</source>
        <translation>Nastavit &amp;rozvrh podle listiny...</translation>
    </message>
    <message>
        <source>Pronunciations (one &quot;written&lt;Tab&gt;spoken&quot; per line):</source>
        <translation>Výslovnost (na řádek jedno „psáno&lt;Tab&gt;vysloveno“):</translation>
    </message>
    <message>
        <source>Save &amp;pronunciations</source>
        <translation>Uložit &amp;výslovnost</translation>
    </message>
    <message>
        <source>Import start list</source>
        <translation>Importovat startovní listinu</translation>
    </message>
    <message>
        <source>Start lists (*.xml *.csv *.txt);;All files (*)</source>
        <translation>Startovní listiny (*.xml *.csv *.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>No start list has been imported.</source>
        <translation>Žádná startovní listina nebyla importována.</translation>
    </message>
    <message>
        <source>Entries: %1. Read from %2</source>
        <translation>Položek: %1. Načteno z %2</translation>
    </message>
    <message>
        <source>All start places</source>
        <translation>Všechny starty</translation>
    </message>
    <message>
        <source>Replace the start list (entries: %1) with the one in %2?</source>
        <translation>Nahradit startovní listinu (položek: %1) listinou z %2?</translation>
    </message>
    <message>
        <source>Remove the start list? Call-ups will have nobody to call.</source>
        <translation>Odebrat startovní listinu? Výzvy pak nebudou mít koho volat.</translation>
    </message>
    <message>
        <source>Set the first start to %1 and the last start to %2? The starts of the list are not evenly spaced, so the interval stays as it is.</source>
        <translation>Nastavit první start na %1 a poslední start na %2? Starty v listině nejsou rovnoměrně rozloženy, interval zůstane beze změny.</translation>
    </message>
    <message>
        <source>Set the first start to %1, the last start to %2 and the interval to %3?</source>
        <translation>Nastavit první start na %1, poslední start na %2 a interval na %3?</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Chyba importu</translation>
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
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Kestrune shows the chosen language when it starts next time.</source>
        <translation>Kestrune zobrazí zvolený jazyk při příštím spuštění.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Jazyk pracovního prostředí</translation>
    </message>
</context>
</TS>
