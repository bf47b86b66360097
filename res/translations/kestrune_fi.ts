<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Kestrune</source>
        <translation>Tietoja Kestrunesta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Read This</source>
        <translation>Lue tämä</translation>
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
        <translation>Kellon ääni kielellä</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Kieli:</translation>
    </message>
    <message>
        <source>&amp;Make Clock Voice</source>
        <translation>&amp;Luo kellon ääni</translation>
    </message>
    <message>
        <source>The %1 clock voice is made; the spoken times use it from now on.</source>
        <translation>Kellon ääni (%1) on luotu; puhutut ajat käyttävät sitä tästä lähtien.</translation>
    </message>
    <message>
        <source>The Custom folder already holds %1 clock-voice files. Replace them?</source>
        <translation>Custom-kansiossa on jo %1 kellon äänen tiedostoa. Korvataanko ne?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Korvaa</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Säilytä ne</translation>
    </message>
</context>
<context>
    <name>CDisplayDialog</name>
    <message>
        <source>Start clock display</source>
        <translation>Lähtökellon näyttö</translation>
    </message>
    <message>
        <source>Shows the time of day, the countdown to the next start and the next message on any screen with a web browser.</source>
        <translation>Näyttää kellonajan, lähtölaskennan seuraavaan lähtöön ja seuraavan viestin millä tahansa näytöllä, jossa on selain.</translation>
    </message>
    <message>
        <source>Open to the local network (phones, tablets, other computers)</source>
        <translation>Avaa lähiverkkoon (puhelimet, tabletit, muut tietokoneet)</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Portti:</translation>
    </message>
    <message>
        <source>The schedule has no start yet.</source>
        <translation>Aikataulussa ei ole vielä lähtöä.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Ei käynnissä.</translation>
    </message>
    <message>
        <source>Open &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in a browser.</source>
        <translation>Avaa &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; selaimessa.</translation>
    </message>
    <message>
        <source>Open to the &amp;Network</source>
        <translation>Avaa &amp;verkkoon</translation>
    </message>
    <message>
        <source>Serve the page to phones and other computers of the local network</source>
        <translation>Tarjoa sivu lähiverkon puhelimille ja muille tietokoneille</translation>
    </message>
    <message>
        <source>This computer only: it has no network address that a phone could reach.</source>
        <translation>Vain tämä tietokone: sillä ei ole verkko-osoitetta, johon puhelin yltäisi.</translation>
    </message>
    <message>
        <source>This computer only: phones and other computers cannot open this address.</source>
        <translation>Vain tämä tietokone: puhelimet ja muut tietokoneet eivät voi avata tätä osoitetta.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Pysäytä</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Käynnistä</translation>
    </message>
</context>
<context>
    <name>CFolderDialog</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Kansiota %1 ei voitu luoda.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kestrune Help</source>
        <translation>Kestrunen ohje</translation>
    </message>
</context>
<context>
    <name>CKestruneApp</name>
    <message>
        <source>%1 was changed by another program after Kestrune read it. Saving here replaces that change with this window&apos;s configuration.</source>
        <translation>Toinen ohjelma muutti tiedostoa %1 sen jälkeen, kun Kestrune luki sen. Tallentaminen tähän korvaa muutoksen tämän ikkunan asetuksilla.</translation>
    </message>
    <message>
        <source>Save Over It</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>No file was chosen: the configuration is not saved yet.</source>
        <translation>Tiedostoa ei valittu: asetuksia ei ole vielä tallennettu.</translation>
    </message>
    <message>
        <source>The configuration could not be saved, and the changes made would be lost.</source>
        <translation>Asetuksia ei voitu tallentaa, ja tehdyt muutokset menetettäisiin.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Tallenna muualle…</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Lopeta tallentamatta</translation>
    </message>
    <message>
        <source>Save the configuration elsewhere</source>
        <translation>Tallenna asetukset muualle</translation>
    </message>
    <message>
        <source>Configuration (*.xml);;All files (*)</source>
        <translation>Asetukset (*.xml);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Kestrune is already open on the data folder %1. Use that window, or close it and start Kestrune again.</source>
        <translation>Kestrune on jo auki datakansiolla %1. Käytä sitä ikkunaa tai sulje se ja käynnistä Kestrune uudelleen.</translation>
    </message>
    <message>
        <source>Don&apos;t Save Now</source>
        <translation>Älä tallenna nyt</translation>
    </message>
    <message>
        <source>The configuration could not be saved: the changes made since the last save are not kept yet.</source>
        <translation>Asetuksia ei voitu tallentaa: edellisen tallennuksen jälkeen tehtyjä muutoksia ei ole vielä tallessa.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ei nyt</translation>
    </message>
</context>
<context>
    <name>CKestruneDlg</name>
    <message>
        <source>%1 messages have no usable sound and are listed with length 0:</source>
        <translation>%1 viestiltä puuttuu käyttökelpoinen ääni, ja ne näytetään pituudella 0:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>ja %1 muuta.</translation>
    </message>
    <message>
        <source>Start &amp;list...</source>
        <translation>Lähtöl&amp;ista...</translation>
    </message>
    <message>
        <source>Import the start list and hear its call-ups</source>
        <translation>Tuo lähtölista ja kuuntele sen kuulutukset</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Luo</translation>
    </message>
    <message>
        <source>Create the recording</source>
        <translation>Luo äänite</translation>
    </message>
    <message>
        <source>Export files for current recording to a folder</source>
        <translation>Vie nykyisen äänitteen tiedostot kansioon</translation>
    </message>
    <message>
        <source>Import data from a folder containing a Kestrune configuration</source>
        <translation>Tuo tiedot kansiosta, jossa on Kestrune-asetukset</translation>
    </message>
    <message>
        <source>Start clock &amp;display...</source>
        <translation>Lähtökellon n&amp;äyttö...</translation>
    </message>
    <message>
        <source>Show the start clock on other screens</source>
        <translation>Näytä lähtökello muilla näytöillä</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>L&amp;opeta</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Lopeta ohjelma</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Viesti</translation>
    </message>
    <message>
        <source>&amp;Maintenance...</source>
        <translation>&amp;Ylläpito...</translation>
    </message>
    <message>
        <source>Remove unused messages</source>
        <translation>Poista käyttämättömät viestit</translation>
    </message>
    <message>
        <source>&amp;Record Clock...</source>
        <translation>&amp;Äänitä kello...</translation>
    </message>
    <message>
        <source>Re-record clock voice messages</source>
        <translation>Äänitä kellon äänen sanat uudelleen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>About Kestrune</source>
        <translation>Tietoja Kestrunesta</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Kieli</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Max Duration</source>
        <translation>Enimmäiskesto</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Ajoitus</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Kuuluu</translation>
    </message>
    <message>
        <source>A message must be selected</source>
        <translation>Viesti on valittava</translation>
    </message>
    <message>
        <source>Unexpected error: </source>
        <translation>Odottamaton virhe: </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Aikataulu</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Alkaen :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>every</source>
        <translation>välein</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekuntia</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Tulostiedosto:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>Next start + </source>
        <translation>Seuraava lähtö + </translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Siirtymä</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Jälkeen</translation>
    </message>
    <message>
        <source>(re)Record Message</source>
        <translation>Äänitä viesti (uudelleen)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Äänitä</translation>
    </message>
    <message>
        <source>Hour of the first start (0-23)</source>
        <translation>Ensimmäisen lähdön tunti (0-23)</translation>
    </message>
    <message>
        <source>Minute of the first start (0-59)</source>
        <translation>Ensimmäisen lähdön minuutti (0-59)</translation>
    </message>
    <message>
        <source>Hour of the last start (0-23)</source>
        <translation>Viimeisen lähdön tunti (0-23)</translation>
    </message>
    <message>
        <source>Minute of the last start (0-59)</source>
        <translation>Viimeisen lähdön minuutti (0-59)</translation>
    </message>
    <message>
        <source>Minutes between two starts (0-179)</source>
        <translation>Minuutit kahden lähdön välillä (0-179)</translation>
    </message>
    <message>
        <source>Seconds between two starts (0-59)</source>
        <translation>Sekunnit kahden lähdön välillä (0-59)</translation>
    </message>
    <message>
        <source>The file Create makes: a name ending .mp3 or .wav</source>
        <translation>Tiedosto, jonka Luo tekee: nimi, jonka pääte on .mp3 tai .wav</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Valitse tulostiedosto</translation>
    </message>
    <message>
        <source>The messages of each interval, in the order they sound</source>
        <translation>Kunkin välin viestit siinä järjestyksessä kuin ne kuuluvat</translation>
    </message>
    <message>
        <source>Remove the selected messages from the schedule</source>
        <translation>Poista valitut viestit aikataulusta</translation>
    </message>
    <message>
        <source>Change the timing of the selected message</source>
        <translation>Muuta valitun viestin ajoitusta</translation>
    </message>
    <message>
        <source>Add a message that sounds right after the selected one</source>
        <translation>Lisää viesti, joka kuuluu heti valitun jälkeen</translation>
    </message>
    <message>
        <source>Create the output file for the whole schedule</source>
        <translation>Luo tulostiedosto koko aikataululle</translation>
    </message>
    <message>
        <source>Play the output file with the desktop&apos;s player</source>
        <translation>Toista tulostiedosto työpöydän soittimella</translation>
    </message>
    <message>
        <source>Sound a recording, or the time of the next minute</source>
        <translation>Toista äänite tai seuraavan minuutin aika</translation>
    </message>
    <message>
        <source>The recording or spoken time to sound</source>
        <translation>Toistettava äänite tai puhuttu aika</translation>
    </message>
    <message>
        <source>Speak the time of the next start plus some minutes</source>
        <translation>Sano seuraavan lähdön aika lisättynä minuuteilla</translation>
    </message>
    <message>
        <source>Minutes added to the next start</source>
        <translation>Seuraavaan lähtöön lisättävät minuutit</translation>
    </message>
    <message>
        <source>Sound at a moment within each interval</source>
        <translation>Kuulu tietyllä hetkellä jokaisessa välissä</translation>
    </message>
    <message>
        <source>Whether the message starts or finishes at that moment</source>
        <translation>Alkaako vai päättyykö viesti sillä hetkellä</translation>
    </message>
    <message>
        <source>Minutes into the interval (0-59)</source>
        <translation>Minuutit välin alusta (0-59)</translation>
    </message>
    <message>
        <source>Seconds into the interval (0-59)</source>
        <translation>Sekunnit välin alusta (0-59)</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Sekunnin kymmenykset</translation>
    </message>
    <message>
        <source>Sound right after another message</source>
        <translation>Kuulu heti toisen viestin jälkeen</translation>
    </message>
    <message>
        <source>The message this one follows</source>
        <translation>Viesti, jota tämä seuraa</translation>
    </message>
    <message>
        <source>Add the message to the schedule; in Update mode, change it</source>
        <translation>Lisää viesti aikatauluun; päivitystilassa muuta sitä</translation>
    </message>
    <message>
        <source>Leave Update mode without changing the message (Escape)</source>
        <translation>Poistu päivitystilasta muuttamatta viestiä (Esc)</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Palaa äänityksen aikana</translation>
    </message>
    <message>
        <source>Name of the recording to make, play or change</source>
        <translation>Tehtävän, toistettavan tai muutettavan äänitteen nimi</translation>
    </message>
    <message>
        <source>Record from the microphone under this name</source>
        <translation>Äänitä mikrofonista tällä nimellä</translation>
    </message>
    <message>
        <source>Play this recording</source>
        <translation>Toista tämä äänite</translation>
    </message>
    <message>
        <source>Make this recording louder</source>
        <translation>Voimista tätä äänitettä</translation>
    </message>
    <message>
        <source>Make this recording quieter</source>
        <translation>Hiljennä tätä äänitettä</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Alkaa</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Päättyy</translation>
    </message>
    <message>
        <source>After %1 +%2</source>
        <translation>%1 jälkeen +%2</translation>
    </message>
    <message>
        <source>Finishing %1</source>
        <translation>Päättyy %1</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>Alkaa %1</translation>
    </message>
    <message>
        <source> (outside the interval: not heard)</source>
        <translation> (välin ulkopuolella: ei kuulu)</translation>
    </message>
    <message>
        <source>Couldn&apos;t add new recording: </source>
        <translation>Uutta äänitettä ei voitu lisätä: </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete items : %1. Some recording runs after them.</source>
        <translation>Kohteita ei voitu poistaa: %1. Jokin äänite seuraa niitä.</translation>
    </message>
    <message>
        <source>no program to play %1 files is set up on this desktop</source>
        <translation>tällä työpöydällä ei ole määritetty ohjelmaa %1-tiedostojen toistoon</translation>
    </message>
    <message>
        <source>the desktop could not start a program to play it</source>
        <translation>työpöytä ei voinut käynnistää ohjelmaa sen toistamiseen</translation>
    </message>
    <message>
        <source>Recording Creation</source>
        <translation>Äänitteen luonti</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 on luotu.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>tiedostoa ei ole</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>Tiedostoa %1 ei voi toistaa: %2.</translation>
    </message>
    <message>
        <source>Make a recording of this name from a typed text</source>
        <translation>Tee tämänniminen äänite kirjoitetusta tekstistä</translation>
    </message>
    <message>
        <source>Export to new folder</source>
        <translation>Vie uuteen kansioon</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>%1 already holds a configuration. Replace it?</source>
        <translation>Kansiossa %1 on jo asetukset. Korvataanko ne?</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Tuo kansio</translation>
    </message>
    <message>
        <source>Sound recording is not available.</source>
        <translation>Äänitys ei ole käytettävissä.</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Lopeta &amp;äänitys</translation>
    </message>
    <message>
        <source>No recording selected</source>
        <translation>Äänitettä ei ole valittu</translation>
    </message>
    <message>
        <source>Message %1: Recording doesn&apos;t exist</source>
        <translation>Viesti %1: Äänitettä ei ole</translation>
    </message>
    <message>
        <source>From, hour</source>
        <translation>Alkaen, tunti</translation>
    </message>
    <message>
        <source>From, minutes</source>
        <translation>Alkaen, minuutit</translation>
    </message>
    <message>
        <source>To, hour</source>
        <translation>Asti, tunti</translation>
    </message>
    <message>
        <source>To, minutes</source>
        <translation>Asti, minuutit</translation>
    </message>
    <message>
        <source>Every, minutes</source>
        <translation>Välein, minuutit</translation>
    </message>
    <message>
        <source>Every, seconds</source>
        <translation>Välein, sekunnit</translation>
    </message>
    <message>
        <source>Offset, minutes</source>
        <translation>Siirtymä, minuutit</translation>
    </message>
    <message>
        <source>Offset, seconds</source>
        <translation>Siirtymä, sekunnit</translation>
    </message>
    <message>
        <source>Offset, tenths</source>
        <translation>Siirtymä, kymmenykset</translation>
    </message>
    <message>
        <source>Next start +, minutes</source>
        <translation>Seuraava lähtö +, minuutit</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Tulostiedosto</translation>
    </message>
    <message>
        <source>Play on &amp;time...</source>
        <translation>Toista &amp;ajallaan...</translation>
    </message>
    <message>
        <source>Play the output in step with the clock</source>
        <translation>Toista tuloste kellon tahdissa</translation>
    </message>
    <message>
        <source>Sound de&amp;vice...</source>
        <translation>Ää&amp;nilaite...</translation>
    </message>
    <message>
        <source>Choose the ALSA device that records and plays on time</source>
        <translation>Valitse ALSA-laite, joka äänittää ja toistaa ajallaan</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>says the start&apos;s time</source>
        <translation>kertoo lähdön ajan</translation>
    </message>
    <message>
        <source>Create makes %1</source>
        <translation>Luo tekee %1</translation>
    </message>
    <message>
        <source>Recording and playing on time use the ALSA device &quot;%1&quot;.</source>
        <translation>Äänitys ja ajallaan toisto käyttävät ALSA-laitetta ”%1”.</translation>
    </message>
    <message>
        <source>Sound Device</source>
        <translation>Äänilaite</translation>
    </message>
    <message>
        <source>ALSA device to record from and to play on time:</source>
        <translation>ALSA-laite äänitykseen ja ajallaan toistoon:</translation>
    </message>
    <message>
        <source>No sound input could be opened on the ALSA device &quot;%1&quot; (%2). Connect a microphone, or choose another device with File &gt; Sound device.</source>
        <translation>ALSA-laitteen ”%1” äänituloa ei voitu avata (%2). Kytke mikrofoni tai valitse toinen laite kohdasta Tiedosto &gt; Äänilaite.</translation>
    </message>
    <message>
        <source>No sound output could be opened on the ALSA device &quot;%1&quot; (%2). Connect speakers or headphones, or choose another device with File &gt; Sound device.</source>
        <translation>ALSA-laitteen ”%1” äänilähtöä ei voitu avata (%2). Kytke kaiuttimet tai kuulokkeet tai valitse toinen laite kohdasta Tiedosto &gt; Äänilaite.</translation>
    </message>
    <message>
        <source>Play on time</source>
        <translation>Toista ajallaan</translation>
    </message>
    <message>
        <source>Play the output so that each message sounds at its moment by the clock</source>
        <translation>Toista tuloste niin, että jokainen viesti kuuluu kellon mukaan omalla hetkellään</translation>
    </message>
    <message>
        <source>says the start&apos;s time + %1 min</source>
        <translation>kertoo lähdön ajan + %1 min</translation>
    </message>
    <message>
        <source>%1: %2 for the %3 start</source>
        <translation>%1: %2 lähdölle %3</translation>
    </message>
    <message>
        <source>%1: %2 at %3</source>
        <translation>%1: %2 klo %3</translation>
    </message>
    <message>
        <source>%1 is placed at %2, but the starts are only %3 apart: it falls outside the interval and is not heard.</source>
        <translation>%1 on sijoitettu kohtaan %2, mutta lähtöjen väli on vain %3: se jää välin ulkopuolelle eikä kuulu.</translation>
    </message>
    <message>
        <source>This spoken time is not a start: it %1, and the starts are %2 apart. Set its minutes to a multiple of the interval to speak a start&apos;s time.</source>
        <translation>Tämä puhuttu aika ei ole lähtö: se %1, ja lähtöjen väli on %2. Aseta sen minuutit välin monikerraksi, jotta se kertoo lähdön ajan.</translation>
    </message>
    <message>
        <source>It %1.</source>
        <translation>Se %1.</translation>
    </message>
    <message>
        <source>Delete %1 from the schedule?</source>
        <translation>Poistetaanko %1 aikataulusta?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Säilytä</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV-tiedostot (*.wav)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-tiedostot (*.mp3)</translation>
    </message>
    <message>
        <source>Output File: the name must end in .wav or .mp3.</source>
        <translation>Tulostiedosto: nimen on päätyttävä .wav tai .mp3.</translation>
    </message>
    <message>
        <source>Every, minutes: the interval between starts must be longer than zero.</source>
        <translation>Välein, minuutit: lähtöjen välin on oltava suurempi kuin nolla.</translation>
    </message>
    <message>
        <source>1 message</source>
        <translation>1 viesti</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 viestiä</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 ääni</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 ääntä</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Korvaa</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>%1 already holds other files. Export into it? Its files stay; sounds of the same names are copied beside them.</source>
        <translation>%1 sisältää jo muita tiedostoja. Viedäänkö siihen? Sen tiedostot säilyvät; samannimiset äänet kopioidaan niiden rinnalle.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Vie</translation>
    </message>
    <message>
        <source>Exported the schedule (%1) and its sounds to %2.</source>
        <translation>Aikataulu (%1) ja sen äänet vietiin kohteeseen %2.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and adds %3.</source>
        <translation>Tuodaanko kohteesta %1?
Tämä korvaa aikataulun (%2) ja lisää %3.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and the sounds of the same names: %3.</source>
        <translation>Tuodaanko kohteesta %1?
Tämä korvaa aikataulun (%2) ja samannimiset äänet: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Tuo</translation>
    </message>
    <message>
        <source>Imported the schedule (%1) and %2 from %3.</source>
        <translation>Aikataulu (%1) ja %2 tuotiin kohteesta %3.</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Äänitä</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with a new recording from the microphone?</source>
        <translation>Äänite nimeltä ”%1” on jo olemassa. Korvataanko se uudella äänitteellä mikrofonista?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Säilytä se</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder.</source>
        <translation>”%1” on %2 % voimakkaampi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % softer.</source>
        <translation>”%1” on %2 % hiljaisempi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is as loud as it can be: %2 % more would clip it by %3 dB. Nothing was changed.</source>
        <translation>”%1” on niin voimakas kuin voi olla: %2 % lisää säröyttäisi sitä %3 dB. Mitään ei muutettu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder, as loud as it can be: %3 % would have clipped it by %4 dB.</source>
        <translation>”%1” on %2 % voimakkaampi, niin voimakas kuin voi olla: %3 % olisi säröyttänyt sitä %4 dB.</translation>
    </message>
    <message>
        <source>The event&apos;s sound is playing on time. Stop it and leave Kestrune?</source>
        <translation>Kilpailun ääntä toistetaan ajallaan. Pysäytetäänkö se ja lopetetaan Kestrune?</translation>
    </message>
    <message>
        <source>&amp;Stop and Leave</source>
        <translation>&amp;Pysäytä ja lopeta</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Jatka toistoa</translation>
    </message>
    <message>
        <source>Dela&amp;y every start...</source>
        <translation>&amp;Siirrä jokaista lähtöä...</translation>
    </message>
    <message>
        <source>Move every start and the start list later or earlier</source>
        <translation>Siirrä jokaista lähtöä ja lähtölistaa myöhemmäksi tai aiemmaksi</translation>
    </message>
    <message>
        <source>Delay every start</source>
        <translation>Siirrä jokaista lähtöä</translation>
    </message>
    <message>
        <source>Minutes to delay every start (negative: earlier):</source>
        <translation>Minuutit, joilla jokaista lähtöä siirretään (negatiivinen: aiemmaksi):</translation>
    </message>
    <message>
        <source>Move every start by %1 minutes, the start list&apos;s times with them? A playing takes the change over.</source>
        <translation>Siirretäänkö jokaista lähtöä %1 minuuttia ja lähtölistan aikoja samalla? Käynnissä oleva toisto ottaa muutoksen käyttöön.</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Siirrä</translation>
    </message>
    <message>
        <source>Before each start, minutes</source>
        <translation>Ennen jokaista lähtöä, minuutit</translation>
    </message>
    <message>
        <source>Before each start, seconds</source>
        <translation>Ennen jokaista lähtöä, sekunnit</translation>
    </message>
    <message>
        <source>Before each start, tenths</source>
        <translation>Ennen jokaista lähtöä, kymmenykset</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the call-up: </source>
        <translation>Kuulutusta ei voitu lisätä: </translation>
    </message>
    <message>
        <source>There is no start list yet: import one with File &gt; Start list... so that the call-up has names to call.</source>
        <translation>Lähtölistaa ei vielä ole: tuo se kohdasta Tiedosto &gt; Lähtölista..., jotta kuulutuksella on nimiä kuulutettavana.</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the call-up: </source>
        <translation>Kuulutusta ei voitu muuttaa: </translation>
    </message>
    <message>
        <source>Call-up</source>
        <translation>Kuulutus</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:s</translation>
    </message>
    <message>
        <source>Speak the start list&apos;s entries of each start, before it</source>
        <translation>Kuuluta ennen jokaista lähtöä lähtölistan sen lähdön osallistujat</translation>
    </message>
    <message>
        <source>What is said for each entry: {time}, {bib}, {name}, {class}, {club} and {course}; empty: the language&apos;s usual words</source>
        <translation>Mitä kustakin osallistujasta sanotaan: {time}, {bib}, {name}, {class}, {club} ja {course}; tyhjä: kielen tavalliset sanat</translation>
    </message>
    <message>
        <source>The language the call-up speaks, clock times included</source>
        <translation>Kuulutuksen kieli, kellonajat mukaan lukien</translation>
    </message>
    <message>
        <source>The voice that speaks the call-up</source>
        <translation>Ääni, joka lukee kuulutuksen</translation>
    </message>
    <message>
        <source>A call-up sounds this long before each start</source>
        <translation>Kuulutus kuuluu näin kauan ennen jokaista lähtöä</translation>
    </message>
    <message>
        <source>Minutes and seconds before the start, as 3:00 or 2:30.5</source>
        <translation>Minuutit ja sekunnit ennen lähtöä, esim. 3:00 tai 2:30.5</translation>
    </message>
    <message>
        <source>%1 before each start, calls up: %2</source>
        <translation>%1 ennen jokaista lähtöä, kuuluttaa: %2</translation>
    </message>
    <message>
        <source>&amp;Undo Amplify or Dampen</source>
        <translation>&amp;Kumoa Vahvista tai Vaimenna</translation>
    </message>
    <message>
        <source>Put the recording back as it was before the last Amplify or Dampen</source>
        <translation>Palauta äänite sellaiseksi kuin se oli ennen viimeisintä Vahvista- tai Vaimenna-toimintoa</translation>
    </message>
    <message>
        <source>%1 undoes it.</source>
        <translation>%1 kumoaa sen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since its volume was changed; it is kept as it is now.</source>
        <translation>”%1” on muuttunut äänenvoimakkuuden muutoksen jälkeen; se pidetään nykyisellään.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be put back: %2</source>
        <translation>”%1” ei voitu palauttaa: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last Amplify or Dampen.</source>
        <translation>”%1” on taas sellainen kuin ennen viimeisintä Vahvista- tai Vaimenna-toimintoa.</translation>
    </message>
    <message>
        <source>&amp;Create and Play</source>
        <translation>&amp;Luo ja toista</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Play</source>
        <translation>&amp;Älä toista</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Ennen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Vie...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Tuo...</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Pä&amp;ivitä</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>L&amp;isää</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>S&amp;elaa...</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>Muo&amp;kkaa</translation>
    </message>
    <message>
        <source>Add Af&amp;ter</source>
        <translation>Lisää perää&amp;n</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Toi&amp;sta</translation>
    </message>
    <message>
        <source>Play o&amp;n time</source>
        <translation>Toista a&amp;jallaan</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Pe&amp;ruuta</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Toist&amp;a</translation>
    </message>
    <message>
        <source>Ampl&amp;ify</source>
        <translation>Va&amp;hvista</translation>
    </message>
    <message>
        <source>Damp&amp;en</source>
        <translation>Vai&amp;menna</translation>
    </message>
    <message>
        <source>Spea&amp;k text...</source>
        <translation>P&amp;uhu teksti...</translation>
    </message>
    <message>
        <source>Play &amp;As It Is...</source>
        <translation>Toista &amp;sellaisenaan...</translation>
    </message>
    <message>
        <source>Play as it is</source>
        <translation>Toista sellaisenaan</translation>
    </message>
    <message>
        <source>Time of the file&apos;s first sample:</source>
        <translation>Tiedoston ensimmäisen näytteen aika:</translation>
    </message>
</context>
<context>
    <name>CLiveWindow</name>
    <message>
        <source>Play on time</source>
        <translation>Toista ajallaan</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Alkaa %1 kuluttua</translation>
    </message>
    <message>
        <source>Next start in %1</source>
        <translation>Seuraava lähtö %1 kuluttua</translation>
    </message>
    <message>
        <source>No start left</source>
        <translation>Lähtöjä ei ole jäljellä</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Nyt: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Seuraavaksi: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 klo %2</translation>
    </message>
    <message>
        <source>Measured error: %1 ms (paced by the clock)</source>
        <translation>Mitattu poikkeama: %1 ms (kellon tahdistama)</translation>
    </message>
    <message>
        <source>Measured error: %1 ms</source>
        <translation>Mitattu poikkeama: %1 ms</translation>
    </message>
    <message>
        <source>Measured error: -</source>
        <translation>Mitattu poikkeama: -</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Pysäytetty: %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Over: nothing left to play</source>
        <translation>Ohi: mitään ei ole jäljellä toistettavaksi</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Toistetaan %1</translation>
    </message>
    <message>
        <source>Waiting to play %1</source>
        <translation>Odottaa toistoa: %1</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Pysäytä</translation>
    </message>
    <message>
        <source>&amp;Play on time</source>
        <translation>Toista &amp;ajallaan</translation>
    </message>
    <message>
        <source>Play the output again from the moment the clock has reached</source>
        <translation>Toista tuloste uudelleen siitä hetkestä, johon kello on edennyt</translation>
    </message>
    <message>
        <source>Stop the event&apos;s sound? Nothing more is heard until Play on time is pressed again.</source>
        <translation>Pysäytetäänkö kilpailun ääni? Mitään ei kuulu ennen kuin Toista ajallaan painetaan uudelleen.</translation>
    </message>
    <message>
        <source>&amp;Stop the Sound</source>
        <translation>&amp;Pysäytä ääni</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Jatka toistoa</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Ei toistoa</translation>
    </message>
    <message>
        <source>Stopped: the event&apos;s sound is not playing</source>
        <translation>Pysäytetty: kilpailun ääntä ei toisteta</translation>
    </message>
    <message>
        <source>There is no %1 yet. Create it now (%2 of sound) and play it on time?</source>
        <translation>Tiedostoa %1 ei vielä ole. Luodaanko se nyt (%2 ääntä) ja toistetaan ajallaan?</translation>
    </message>
    <message>
        <source>%1 does not hold what the schedule and its messages make now: it holds %2 of sound, they make %3, and the two differ from %4 on. Create it again and play the new file on time?</source>
        <translation>%1 ei sisällä sitä, mitä aikataulu ja sen viestit nyt tuottavat: siinä on %2 ääntä, ne tuottavat %3, ja ne eroavat kohdasta %4 alkaen. Luodaanko se uudelleen ja toistetaan uusi tiedosto ajallaan?</translation>
    </message>
    <message>
        <source>Nothing plays: there is no %1 yet. Press Create, then Play on time.</source>
        <translation>Mitään ei toisteta: tiedostoa %1 ei vielä ole. Paina Luo ja sitten Toista ajallaan.</translation>
    </message>
    <message>
        <source>Nothing plays: %1 is not what the schedule and its messages make now, and played on time it would sound the wrong messages at the wrong moments. Press Create, then Play on time.</source>
        <translation>Mitään ei toisteta: %1 ei ole sitä, mitä aikataulu ja sen viestit nyt tuottavat, ja ajallaan toistettuna siitä kuuluisi vääriä viestejä väärinä hetkinä. Paina Luo ja sitten Toista ajallaan.</translation>
    </message>
    <message>
        <source>Ends in %1</source>
        <translation>Päättyy %1 kuluttua</translation>
    </message>
    <message>
        <source>Played as it is, its first sample at %1: the window names none of its messages, and saved changes are not taken over.</source>
        <translation>Toistetaan sellaisenaan, ensimmäinen näyte %1: ikkuna ei nimeä sen viestejä, eikä tallennettuja muutoksia oteta käyttöön.</translation>
    </message>
</context>
<context>
    <name>CMaintenanceDlg</name>
    <message>
        <source>Recording Maintenance</source>
        <translation>Äänitteiden ylläpito</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Äänitteen tyyppi</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Viestit</translation>
    </message>
    <message>
        <source>Customised Times and Numbers</source>
        <translation>Omat ajat ja numerot</translation>
    </message>
    <message>
        <source>List the recordings no message uses</source>
        <translation>Luettele äänitteet, joita mikään viesti ei käytä</translation>
    </message>
    <message>
        <source>List your own recordings of the hour and number words</source>
        <translation>Luettele omat äänitteesi tunti- ja lukusanoista</translation>
    </message>
    <message>
        <source>Delete the selected recordings&apos; files</source>
        <translation>Poista valittujen äänitteiden tiedostot</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>hour: </source>
        <translation>tunti: </translation>
    </message>
    <message>
        <source>number: </source>
        <translation>luku: </translation>
    </message>
    <message>
        <source>Delete the recordings %1? Their files are removed for good.</source>
        <translation>Poistetaanko äänitteet %1? Niiden tiedostot poistetaan pysyvästi.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Säilytä ne</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Toista</translation>
    </message>
    <message>
        <source>Play the chosen recording</source>
        <translation>Toista valittu äänite</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Valmis</translation>
    </message>
</context>
<context>
    <name>CProgressWnd</name>
    <message>
        <source>Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Peruuta </translation>
    </message>
</context>
<context>
    <name>CRecordTimesDlg</name>
    <message>
        <source>Record Times</source>
        <translation>Äänitä ajat</translation>
    </message>
    <message>
        <source>%1
(0 prefix)</source>
        <translation>%1
(etunolla)</translation>
    </message>
    <message>
        <source>midnight
(00:00)</source>
        <translation>keskiyö
(00:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 a.m.)</source>
        <translation>kello %1
(%1 aamupäivällä)</translation>
    </message>
    <message>
        <source>noon
(12:00)</source>
        <translation>keskipäivä
(12:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 p.m.)</source>
        <translation>kello %1
(%1 iltapäivällä)</translation>
    </message>
    <message>
        <source>Ooops !</source>
        <translation>Hups!</translation>
    </message>
    <message>
        <source>Time/Number</source>
        <translation>Aika/Luku</translation>
    </message>
    <message>
        <source>Record sequentially</source>
        <translation>Äänitä järjestyksessä</translation>
    </message>
    <message>
        <source>Step through the hour and number words (arrow keys)</source>
        <translation>Selaa tunti- ja lukusanoja (nuolinäppäimet)</translation>
    </message>
    <message>
        <source>Play your own recording of this word</source>
        <translation>Toista oma äänitteesi tästä sanasta</translation>
    </message>
    <message>
        <source>Record this word from the microphone</source>
        <translation>Äänitä tämä sana mikrofonista</translation>
    </message>
    <message>
        <source>After each recording, go on to the next word</source>
        <translation>Siirry jokaisen äänityksen jälkeen seuraavaan sanaan</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Palaa äänityksen aikana</translation>
    </message>
    <message>
        <source>Make every hour and number word from a voice of another language</source>
        <translation>Luo kaikki tunti- ja lukusanat toisen kielen äänellä</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>&amp;Lopeta äänitys</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>&amp;Aloita äänitys</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;) and as the hour before its minutes (&quot;%1:05&quot;).</source>
        <translation>Äänittää luvun %1, joka sanotaan tunnin jälkeisinä minuutteina (”10:%1”) ja tuntina ennen minuutteja (”%1:05”).</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;).</source>
        <translation>Äänittää luvun %1, joka sanotaan tunnin jälkeisinä minuutteina (”10:%1”).</translation>
    </message>
    <message>
        <source>Records %1, said as the hour before its minutes, without the leading zero of the minutes (&quot;%1:05&quot;).</source>
        <translation>Äänittää luvun %1, joka sanotaan tuntina ennen minuutteja ilman minuuttien etunollaa (”%1:05”).</translation>
    </message>
    <message>
        <source>Records the hour %1 said alone, on the full hour (&quot;%1:00&quot;).</source>
        <translation>Äänittää tunnin %1 yksinään sanottuna, tasatunnilla (”%1:00”).</translation>
    </message>
    <message>
        <source>There is no own recording yet (%1): the stock voice says this word.</source>
        <translation>Omaa äänitettä ei vielä ole (%1): mukana tuleva ääni sanoo tämän sanan.</translation>
    </message>
    <message>
        <source>Your own recording (%1) is used; Play plays it.</source>
        <translation>Omaa äänitettäsi (%1) käytetään; Toista toistaa sen.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Toista</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Valmis</translation>
    </message>
    <message>
        <source>Clock voice in a &amp;language...</source>
        <translation>&amp;Kellon ääni kielellä...</translation>
    </message>
</context>
<context>
    <name>CSpeakTextDlg</name>
    <message>
        <source>Speak Text</source>
        <translation>Puhu teksti</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Puhutaan</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Teksti:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Kieli:</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Ääni:</translation>
    </message>
    <message>
        <source>&amp;Recording name:</source>
        <translation>Äänitteen &amp;nimi:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Toista</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>T&amp;allenna</translation>
    </message>
    <message>
        <source>No temporary file could be made to play the text.</source>
        <translation>Tekstin toistoon ei voitu luoda väliaikaista tiedostoa.</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with the spoken text?</source>
        <translation>Äänite nimeltä ”%1” on jo olemassa. Korvataanko se puhutulla tekstillä?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Korvaa</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Säilytä se</translation>
    </message>
</context>
<context>
    <name>CStartListDialog</name>
    <message>
        <source>Start list</source>
        <translation>Lähtölista</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Tuo...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Start place:</source>
        <translation>Lähtöpaikka:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lähtö</translation>
    </message>
    <message>
        <source>Bib</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Sarja</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Seura</translation>
    </message>
    <message>
        <source>Start place</source>
        <translation>Lähtöpaikka</translation>
    </message>
    <message>
        <source>&amp;Hear call-up</source>
        <translation>&amp;Kuuntele kuulutus</translation>
    </message>
    <message>
        <source>Set &amp;schedule from list...</source>
        <translation>&amp;Aikataulu listasta...</translation>
    </message>
    <message>
        <source>Pronunciations (one &quot;written&lt;Tab&gt;spoken&quot; per line):</source>
        <translation>Ääntämiset (rivillä &quot;kirjoitettu&lt;Tab&gt;sanottu&quot;):</translation>
    </message>
    <message>
        <source>Save &amp;pronunciations</source>
        <translation>&amp;Tallenna ääntämiset</translation>
    </message>
    <message>
        <source>Import start list</source>
        <translation>Tuo lähtölista</translation>
    </message>
    <message>
        <source>Start lists (*.xml *.csv *.txt);;All files (*)</source>
        <translation>Lähtölistat (*.xml *.csv *.txt);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>No start list has been imported.</source>
        <translation>Lähtölistaa ei ole tuotu.</translation>
    </message>
    <message>
        <source>Entries: %1. Read from %2</source>
        <translation>Rivejä: %1. Luettu tiedostosta %2</translation>
    </message>
    <message>
        <source>All start places</source>
        <translation>Kaikki lähtöpaikat</translation>
    </message>
    <message>
        <source>Replace the start list (entries: %1) with the one in %2?</source>
        <translation>Korvataanko lähtölista (rivejä: %1) tiedoston %2 listalla?</translation>
    </message>
    <message>
        <source>Remove the start list? Call-ups will have nobody to call.</source>
        <translation>Poistetaanko lähtölista? Kuulutuksilla ei ole ketään kuulutettavaa.</translation>
    </message>
    <message>
        <source>Set the first start to %1 and the last start to %2? The starts of the list are not evenly spaced, so the interval stays as it is.</source>
        <translation>Asetetaanko ensimmäinen lähtö %1 ja viimeinen %2? Listan lähdöt eivät ole tasavälein, joten väli pysyy ennallaan.</translation>
    </message>
    <message>
        <source>Set the first start to %1, the last start to %2 and the interval to %3?</source>
        <translation>Asetetaanko ensimmäinen lähtö %1, viimeinen %2 ja väli %3?</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Tuontivirhe</translation>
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
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Kestrune shows the chosen language when it starts next time.</source>
        <translation>Kestrune näyttää valitun kielen, kun se käynnistetään seuraavan kerran.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Työpöydän kieli</translation>
    </message>
</context>
</TS>
