<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Kestrune</source>
        <translation>À propos de Kestrune</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Read This</source>
        <translation>À lire</translation>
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
        <translation>Voix de l&apos;horloge dans une langue</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>&amp;Make Clock Voice</source>
        <translation>&amp;Créer la voix</translation>
    </message>
    <message>
        <source>The %1 clock voice is made; the spoken times use it from now on.</source>
        <translation>La voix de l&apos;horloge « %1 » est créée ; les heures parlées l&apos;utilisent désormais.</translation>
    </message>
    <message>
        <source>The Custom folder already holds %1 clock-voice files. Replace them?</source>
        <translation>Le dossier Custom contient déjà %1 fichiers de voix de l&apos;horloge. Les remplacer ?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Les conserver</translation>
    </message>
</context>
<context>
    <name>CDisplayDialog</name>
    <message>
        <source>Start clock display</source>
        <translation>Affichage de l&apos;horloge de départ</translation>
    </message>
    <message>
        <source>Shows the time of day, the countdown to the next start and the next message on any screen with a web browser.</source>
        <translation>Affiche l&apos;heure, le compte à rebours jusqu&apos;au prochain départ et le prochain message sur tout écran doté d&apos;un navigateur web.</translation>
    </message>
    <message>
        <source>Open to the local network (phones, tablets, other computers)</source>
        <translation>Ouvrir au réseau local (téléphones, tablettes, autres ordinateurs)</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>The schedule has no start yet.</source>
        <translation>Le programme n&apos;a encore aucun départ.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Inactif.</translation>
    </message>
    <message>
        <source>Open &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in a browser.</source>
        <translation>Ouvrez &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; dans un navigateur.</translation>
    </message>
    <message>
        <source>Open to the &amp;Network</source>
        <translation>Ouvrir au &amp;réseau</translation>
    </message>
    <message>
        <source>Serve the page to phones and other computers of the local network</source>
        <translation>Servir la page aux téléphones et autres ordinateurs du réseau local</translation>
    </message>
    <message>
        <source>This computer only: it has no network address that a phone could reach.</source>
        <translation>Cet ordinateur seulement : il n&apos;a aucune adresse réseau qu&apos;un téléphone pourrait joindre.</translation>
    </message>
    <message>
        <source>This computer only: phones and other computers cannot open this address.</source>
        <translation>Cet ordinateur seulement : les téléphones et autres ordinateurs ne peuvent pas ouvrir cette adresse.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
</context>
<context>
    <name>CFolderDialog</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kestrune Help</source>
        <translation>Aide de Kestrune</translation>
    </message>
</context>
<context>
    <name>CKestruneApp</name>
    <message>
        <source>%1 was changed by another program after Kestrune read it. Saving here replaces that change with this window&apos;s configuration.</source>
        <translation>%1 a été modifié par un autre programme après sa lecture par Kestrune. L&apos;enregistrer ici remplace cette modification par la configuration de cette fenêtre.</translation>
    </message>
    <message>
        <source>Save Over It</source>
        <translation>L&apos;écraser</translation>
    </message>
    <message>
        <source>No file was chosen: the configuration is not saved yet.</source>
        <translation>Aucun fichier choisi : la configuration n&apos;est pas encore enregistrée.</translation>
    </message>
    <message>
        <source>The configuration could not be saved, and the changes made would be lost.</source>
        <translation>La configuration n&apos;a pas pu être enregistrée et les modifications seraient perdues.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Enregistrer ailleurs…</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Save the configuration elsewhere</source>
        <translation>Enregistrer la configuration ailleurs</translation>
    </message>
    <message>
        <source>Configuration (*.xml);;All files (*)</source>
        <translation>Configuration (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Kestrune is already open on the data folder %1. Use that window, or close it and start Kestrune again.</source>
        <translation>Kestrune est déjà ouvert sur le dossier de données %1. Utilisez cette fenêtre, ou fermez-la et relancez Kestrune.</translation>
    </message>
    <message>
        <source>Don&apos;t Save Now</source>
        <translation>Ne pas enregistrer maintenant</translation>
    </message>
    <message>
        <source>The configuration could not be saved: the changes made since the last save are not kept yet.</source>
        <translation>La configuration n&apos;a pas pu être enregistrée : les modifications faites depuis le dernier enregistrement ne sont pas encore conservées.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>CKestruneDlg</name>
    <message>
        <source>%1 messages have no usable sound and are listed with length 0:</source>
        <translation>%1 messages n’ont pas de son utilisable et sont listés avec une durée de 0 :</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
    <message>
        <source>Start &amp;list...</source>
        <translation>Lis&amp;te de départ...</translation>
    </message>
    <message>
        <source>Import the start list and hear its call-ups</source>
        <translation>Importer la liste de départ et écouter ses appels</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>Create the recording</source>
        <translation>Créer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Export files for current recording to a folder</source>
        <translation>Exporter les fichiers de l&apos;enregistrement actuel vers un dossier</translation>
    </message>
    <message>
        <source>Import data from a folder containing a Kestrune configuration</source>
        <translation>Importer les données d&apos;un dossier contenant une configuration Kestrune</translation>
    </message>
    <message>
        <source>Start clock &amp;display...</source>
        <translation>&amp;Affichage de l&apos;horloge de départ...</translation>
    </message>
    <message>
        <source>Show the start clock on other screens</source>
        <translation>Afficher l&apos;horloge de départ sur d&apos;autres écrans</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Message</translation>
    </message>
    <message>
        <source>&amp;Maintenance...</source>
        <translation>&amp;Maintenance...</translation>
    </message>
    <message>
        <source>Remove unused messages</source>
        <translation>Supprimer les messages inutilisés</translation>
    </message>
    <message>
        <source>&amp;Record Clock...</source>
        <translation>&amp;Enregistrer l&apos;horloge...</translation>
    </message>
    <message>
        <source>Re-record clock voice messages</source>
        <translation>Réenregistrer les mots de la voix de l&apos;horloge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About Kestrune</source>
        <translation>À propos de Kestrune</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Max Duration</source>
        <translation>Durée max.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Retentit</translation>
    </message>
    <message>
        <source>A message must be selected</source>
        <translation>Un message doit être sélectionné</translation>
    </message>
    <message>
        <source>Unexpected error: </source>
        <translation>Erreur inattendue : </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>every</source>
        <translation>toutes les</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Fichier de sortie :</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Next start + </source>
        <translation>Prochain départ + </translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>(re)Record Message</source>
        <translation>(Ré)enregistrer un message</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Hour of the first start (0-23)</source>
        <translation>Heure du premier départ (0-23)</translation>
    </message>
    <message>
        <source>Minute of the first start (0-59)</source>
        <translation>Minute du premier départ (0-59)</translation>
    </message>
    <message>
        <source>Hour of the last start (0-23)</source>
        <translation>Heure du dernier départ (0-23)</translation>
    </message>
    <message>
        <source>Minute of the last start (0-59)</source>
        <translation>Minute du dernier départ (0-59)</translation>
    </message>
    <message>
        <source>Minutes between two starts (0-179)</source>
        <translation>Minutes entre deux départs (0-179)</translation>
    </message>
    <message>
        <source>Seconds between two starts (0-59)</source>
        <translation>Secondes entre deux départs (0-59)</translation>
    </message>
    <message>
        <source>The file Create makes: a name ending .mp3 or .wav</source>
        <translation>Le fichier que produit Créer : un nom finissant par .mp3 ou .wav</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Choisir le fichier de sortie</translation>
    </message>
    <message>
        <source>The messages of each interval, in the order they sound</source>
        <translation>Les messages de chaque intervalle, dans l&apos;ordre où ils retentissent</translation>
    </message>
    <message>
        <source>Remove the selected messages from the schedule</source>
        <translation>Retirer les messages sélectionnés du programme</translation>
    </message>
    <message>
        <source>Change the timing of the selected message</source>
        <translation>Modifier le moment du message sélectionné</translation>
    </message>
    <message>
        <source>Add a message that sounds right after the selected one</source>
        <translation>Ajouter un message qui retentit juste après celui sélectionné</translation>
    </message>
    <message>
        <source>Create the output file for the whole schedule</source>
        <translation>Créer le fichier de sortie pour tout le programme</translation>
    </message>
    <message>
        <source>Play the output file with the desktop&apos;s player</source>
        <translation>Écouter le fichier de sortie avec le lecteur du bureau</translation>
    </message>
    <message>
        <source>Sound a recording, or the time of the next minute</source>
        <translation>Faire retentir un enregistrement ou l&apos;heure de la minute suivante</translation>
    </message>
    <message>
        <source>The recording or spoken time to sound</source>
        <translation>L&apos;enregistrement ou l&apos;heure parlée à faire retentir</translation>
    </message>
    <message>
        <source>Speak the time of the next start plus some minutes</source>
        <translation>Annoncer l&apos;heure du prochain départ plus quelques minutes</translation>
    </message>
    <message>
        <source>Minutes added to the next start</source>
        <translation>Minutes ajoutées au prochain départ</translation>
    </message>
    <message>
        <source>Sound at a moment within each interval</source>
        <translation>Retentir à un moment dans chaque intervalle</translation>
    </message>
    <message>
        <source>Whether the message starts or finishes at that moment</source>
        <translation>Si le message commence ou finit à ce moment</translation>
    </message>
    <message>
        <source>Minutes into the interval (0-59)</source>
        <translation>Minutes dans l&apos;intervalle (0-59)</translation>
    </message>
    <message>
        <source>Seconds into the interval (0-59)</source>
        <translation>Secondes dans l&apos;intervalle (0-59)</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Dixièmes de seconde</translation>
    </message>
    <message>
        <source>Sound right after another message</source>
        <translation>Retentir juste après un autre message</translation>
    </message>
    <message>
        <source>The message this one follows</source>
        <translation>Le message que celui-ci suit</translation>
    </message>
    <message>
        <source>Add the message to the schedule; in Update mode, change it</source>
        <translation>Ajouter le message au programme ; en mode Modifier, le modifier</translation>
    </message>
    <message>
        <source>Leave Update mode without changing the message (Escape)</source>
        <translation>Quitter le mode Modifier sans changer le message (Échap)</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Allumé pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Name of the recording to make, play or change</source>
        <translation>Nom de l&apos;enregistrement à faire, écouter ou modifier</translation>
    </message>
    <message>
        <source>Record from the microphone under this name</source>
        <translation>Enregistrer depuis le microphone sous ce nom</translation>
    </message>
    <message>
        <source>Play this recording</source>
        <translation>Écouter cet enregistrement</translation>
    </message>
    <message>
        <source>Make this recording louder</source>
        <translation>Rendre cet enregistrement plus fort</translation>
    </message>
    <message>
        <source>Make this recording quieter</source>
        <translation>Rendre cet enregistrement plus faible</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>After %1 +%2</source>
        <translation>Après %1 +%2</translation>
    </message>
    <message>
        <source>Finishing %1</source>
        <translation>Fin %1</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>Début %1</translation>
    </message>
    <message>
        <source> (outside the interval: not heard)</source>
        <translation> (hors de l&apos;intervalle : inaudible)</translation>
    </message>
    <message>
        <source>Couldn&apos;t add new recording: </source>
        <translation>Impossible d&apos;ajouter le nouvel enregistrement : </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete items : %1. Some recording runs after them.</source>
        <translation>Impossible de supprimer les éléments : %1. Un enregistrement les suit.</translation>
    </message>
    <message>
        <source>no program to play %1 files is set up on this desktop</source>
        <translation>aucun programme pour lire les fichiers %1 n&apos;est configuré sur ce bureau</translation>
    </message>
    <message>
        <source>the desktop could not start a program to play it</source>
        <translation>le bureau n&apos;a pas pu lancer de programme pour la lire</translation>
    </message>
    <message>
        <source>Recording Creation</source>
        <translation>Création de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 a été créé.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>Make a recording of this name from a typed text</source>
        <translation>Créer un enregistrement de ce nom à partir d&apos;un texte saisi</translation>
    </message>
    <message>
        <source>Export to new folder</source>
        <translation>Exporter vers un nouveau dossier</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 already holds a configuration. Replace it?</source>
        <translation>%1 contient déjà une configuration. La remplacer ?</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>Sound recording is not available.</source>
        <translation>L&apos;enregistrement du son n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Arrêter l&apos;&amp;enregistrement</translation>
    </message>
    <message>
        <source>No recording selected</source>
        <translation>Aucun enregistrement sélectionné</translation>
    </message>
    <message>
        <source>Message %1: Recording doesn&apos;t exist</source>
        <translation>Message %1 : l&apos;enregistrement n&apos;existe pas</translation>
    </message>
    <message>
        <source>From, hour</source>
        <translation>De, heure</translation>
    </message>
    <message>
        <source>From, minutes</source>
        <translation>De, minutes</translation>
    </message>
    <message>
        <source>To, hour</source>
        <translation>À, heure</translation>
    </message>
    <message>
        <source>To, minutes</source>
        <translation>À, minutes</translation>
    </message>
    <message>
        <source>Every, minutes</source>
        <translation>Toutes les, minutes</translation>
    </message>
    <message>
        <source>Every, seconds</source>
        <translation>Toutes les, secondes</translation>
    </message>
    <message>
        <source>Offset, minutes</source>
        <translation>Décalage, minutes</translation>
    </message>
    <message>
        <source>Offset, seconds</source>
        <translation>Décalage, secondes</translation>
    </message>
    <message>
        <source>Offset, tenths</source>
        <translation>Décalage, dixièmes</translation>
    </message>
    <message>
        <source>Next start +, minutes</source>
        <translation>Départ suivant +, minutes</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Fichier de sortie</translation>
    </message>
    <message>
        <source>Play on &amp;time...</source>
        <translation>&amp;Lecture à l&apos;heure...</translation>
    </message>
    <message>
        <source>Play the output in step with the clock</source>
        <translation>Lire la sortie en phase avec l&apos;horloge</translation>
    </message>
    <message>
        <source>Sound de&amp;vice...</source>
        <translation>&amp;Périphérique audio...</translation>
    </message>
    <message>
        <source>Choose the ALSA device that records and plays on time</source>
        <translation>Choisir le périphérique ALSA qui enregistre et lit à l&apos;heure</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>says the start&apos;s time</source>
        <translation>annonce l&apos;heure du départ</translation>
    </message>
    <message>
        <source>Create makes %1</source>
        <translation>Créer produit %1</translation>
    </message>
    <message>
        <source>Recording and playing on time use the ALSA device &quot;%1&quot;.</source>
        <translation>L&apos;enregistrement et la lecture à l&apos;heure utilisent le périphérique ALSA « %1 ».</translation>
    </message>
    <message>
        <source>Sound Device</source>
        <translation>Périphérique audio</translation>
    </message>
    <message>
        <source>ALSA device to record from and to play on time:</source>
        <translation>Périphérique ALSA pour enregistrer et lire à l&apos;heure :</translation>
    </message>
    <message>
        <source>No sound input could be opened on the ALSA device &quot;%1&quot; (%2). Connect a microphone, or choose another device with File &gt; Sound device.</source>
        <translation>Aucune entrée audio n&apos;a pu être ouverte sur le périphérique ALSA « %1 » (%2). Branchez un microphone, ou choisissez un autre périphérique avec Fichier &gt; Périphérique audio.</translation>
    </message>
    <message>
        <source>No sound output could be opened on the ALSA device &quot;%1&quot; (%2). Connect speakers or headphones, or choose another device with File &gt; Sound device.</source>
        <translation>Aucune sortie audio n&apos;a pu être ouverte sur le périphérique ALSA « %1 » (%2). Branchez des haut-parleurs ou un casque, ou choisissez un autre périphérique avec Fichier &gt; Périphérique audio.</translation>
    </message>
    <message>
        <source>Play on time</source>
        <translation>Lecture à l&apos;heure</translation>
    </message>
    <message>
        <source>Play the output so that each message sounds at its moment by the clock</source>
        <translation>Lire la sortie de sorte que chaque message retentisse à son moment selon l&apos;horloge</translation>
    </message>
    <message>
        <source>says the start&apos;s time + %1 min</source>
        <translation>annonce l&apos;heure du départ + %1 min</translation>
    </message>
    <message>
        <source>%1: %2 for the %3 start</source>
        <translation>%1 : %2 pour le départ de %3</translation>
    </message>
    <message>
        <source>%1: %2 at %3</source>
        <translation>%1 : %2 à %3</translation>
    </message>
    <message>
        <source>%1 is placed at %2, but the starts are only %3 apart: it falls outside the interval and is not heard.</source>
        <translation>%1 est placé à %2, mais les départs ne sont espacés que de %3 : il tombe hors de l&apos;intervalle et n&apos;est pas entendu.</translation>
    </message>
    <message>
        <source>This spoken time is not a start: it %1, and the starts are %2 apart. Set its minutes to a multiple of the interval to speak a start&apos;s time.</source>
        <translation>Cette heure annoncée n&apos;est pas un départ : elle %1, et les départs sont espacés de %2. Réglez ses minutes sur un multiple de l&apos;intervalle pour annoncer l&apos;heure d&apos;un départ.</translation>
    </message>
    <message>
        <source>It %1.</source>
        <translation>Elle %1.</translation>
    </message>
    <message>
        <source>Delete %1 from the schedule?</source>
        <translation>Supprimer %1 du programme ?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conserver</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Fichiers WAV (*.wav)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Output File: the name must end in .wav or .mp3.</source>
        <translation>Fichier de sortie : le nom doit se terminer par .wav ou .mp3.</translation>
    </message>
    <message>
        <source>Every, minutes: the interval between starts must be longer than zero.</source>
        <translation>Toutes les, minutes : l&apos;intervalle entre les départs doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>1 message</source>
        <translation>1 message</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 messages</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 son</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 sons</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1 already holds other files. Export into it? Its files stay; sounds of the same names are copied beside them.</source>
        <translation>%1 contient déjà d&apos;autres fichiers. Exporter dedans ? Ses fichiers restent ; les sons de mêmes noms sont copiés à côté.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Exported the schedule (%1) and its sounds to %2.</source>
        <translation>Le programme (%1) et ses sons ont été exportés vers %2.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and adds %3.</source>
        <translation>Importer depuis %1 ?
Cela remplace le programme (%2) et ajoute %3.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and the sounds of the same names: %3.</source>
        <translation>Importer depuis %1 ?
Cela remplace le programme (%2) et les sons de mêmes noms : %3.</translation>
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
        <translation>Le programme (%1) et %2 ont été importés depuis %3.</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with a new recording from the microphone?</source>
        <translation>Un enregistrement nommé « %1 » existe déjà. Le remplacer par un nouvel enregistrement depuis le microphone ?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Le conserver</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder.</source>
        <translation>« %1 » est plus fort de %2 %.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % softer.</source>
        <translation>« %1 » est plus faible de %2 %.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is as loud as it can be: %2 % more would clip it by %3 dB. Nothing was changed.</source>
        <translation>« %1 » est aussi fort que possible : %2 % de plus l&apos;écrêterait de %3 dB. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder, as loud as it can be: %3 % would have clipped it by %4 dB.</source>
        <translation>« %1 » est plus fort de %2 %, aussi fort que possible : %3 % l&apos;auraient écrêté de %4 dB.</translation>
    </message>
    <message>
        <source>The event&apos;s sound is playing on time. Stop it and leave Kestrune?</source>
        <translation>Le son de l&apos;épreuve est en lecture à l&apos;heure. L&apos;arrêter et quitter Kestrune ?</translation>
    </message>
    <message>
        <source>&amp;Stop and Leave</source>
        <translation>&amp;Arrêter et quitter</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Continuer la lecture</translation>
    </message>
    <message>
        <source>Dela&amp;y every start...</source>
        <translation>&amp;Retarder chaque départ...</translation>
    </message>
    <message>
        <source>Move every start and the start list later or earlier</source>
        <translation>Décaler chaque départ et la liste de départ plus tard ou plus tôt</translation>
    </message>
    <message>
        <source>Delay every start</source>
        <translation>Retarder chaque départ</translation>
    </message>
    <message>
        <source>Minutes to delay every start (negative: earlier):</source>
        <translation>Minutes de retard pour chaque départ (négatif : plus tôt) :</translation>
    </message>
    <message>
        <source>Move every start by %1 minutes, the start list&apos;s times with them? A playing takes the change over.</source>
        <translation>Décaler chaque départ de %1 minutes, avec les heures de la liste de départ ? Une lecture en cours reprend le changement.</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Décaler</translation>
    </message>
    <message>
        <source>Before each start, minutes</source>
        <translation>Avant chaque départ, minutes</translation>
    </message>
    <message>
        <source>Before each start, seconds</source>
        <translation>Avant chaque départ, secondes</translation>
    </message>
    <message>
        <source>Before each start, tenths</source>
        <translation>Avant chaque départ, dixièmes</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the call-up: </source>
        <translation>Impossible d&apos;ajouter l&apos;appel : </translation>
    </message>
    <message>
        <source>There is no start list yet: import one with File &gt; Start list... so that the call-up has names to call.</source>
        <translation>Il n&apos;y a pas encore de liste de départ : importez-en une avec Fichier &gt; Liste de départ... pour que l&apos;appel ait des noms à appeler.</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the call-up: </source>
        <translation>Impossible de modifier l&apos;appel : </translation>
    </message>
    <message>
        <source>Call-up</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:s</translation>
    </message>
    <message>
        <source>Speak the start list&apos;s entries of each start, before it</source>
        <translation>Annoncer avant chaque départ les inscrits de la liste de départ qui partent alors</translation>
    </message>
    <message>
        <source>What is said for each entry: {time}, {bib}, {name}, {class}, {club} and {course}; empty: the language&apos;s usual words</source>
        <translation>Ce qui est dit pour chaque inscrit : {time}, {bib}, {name}, {class}, {club} et {course} ; vide : les mots habituels de la langue</translation>
    </message>
    <message>
        <source>The language the call-up speaks, clock times included</source>
        <translation>La langue de l&apos;appel, heures comprises</translation>
    </message>
    <message>
        <source>The voice that speaks the call-up</source>
        <translation>La voix qui prononce l&apos;appel</translation>
    </message>
    <message>
        <source>A call-up sounds this long before each start</source>
        <translation>Un appel retentit ce temps avant chaque départ</translation>
    </message>
    <message>
        <source>Minutes and seconds before the start, as 3:00 or 2:30.5</source>
        <translation>Minutes et secondes avant le départ, comme 3:00 ou 2:30.5</translation>
    </message>
    <message>
        <source>%1 before each start, calls up: %2</source>
        <translation>%1 avant chaque départ, appelle : %2</translation>
    </message>
    <message>
        <source>&amp;Undo Amplify or Dampen</source>
        <translation>&amp;Annuler Amplifier ou Atténuer</translation>
    </message>
    <message>
        <source>Put the recording back as it was before the last Amplify or Dampen</source>
        <translation>Remettre l&apos;enregistrement tel qu&apos;il était avant le dernier Amplifier ou Atténuer</translation>
    </message>
    <message>
        <source>%1 undoes it.</source>
        <translation>%1 l&apos;annule.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since its volume was changed; it is kept as it is now.</source>
        <translation>« %1 » a changé depuis la modification du volume ; il est gardé tel qu&apos;il est.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be put back: %2</source>
        <translation>« %1 » n&apos;a pas pu être remis : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last Amplify or Dampen.</source>
        <translation>« %1 » est redevenu tel qu&apos;avant le dernier Amplifier ou Atténuer.</translation>
    </message>
    <message>
        <source>&amp;Create and Play</source>
        <translation>&amp;Créer et lire</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Play</source>
        <translation>&amp;Ne pas lire</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Mettre &amp;à jour</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>Mo&amp;difier</translation>
    </message>
    <message>
        <source>Add Af&amp;ter</source>
        <translation>Aj&amp;outer après</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>Play o&amp;n time</source>
        <translation>Lecture à l&apos;&amp;heure</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Éco&amp;uter</translation>
    </message>
    <message>
        <source>Ampl&amp;ify</source>
        <translation>Ampl&amp;ifier</translation>
    </message>
    <message>
        <source>Damp&amp;en</source>
        <translation>A&amp;tténuer</translation>
    </message>
    <message>
        <source>Spea&amp;k text...</source>
        <translation>&amp;Lire un texte...</translation>
    </message>
    <message>
        <source>Play &amp;As It Is...</source>
        <translation>Lire &amp;tel quel...</translation>
    </message>
    <message>
        <source>Play as it is</source>
        <translation>Lire tel quel</translation>
    </message>
    <message>
        <source>Time of the file&apos;s first sample:</source>
        <translation>Heure du premier échantillon du fichier :</translation>
    </message>
</context>
<context>
    <name>CLiveWindow</name>
    <message>
        <source>Play on time</source>
        <translation>Lecture à l&apos;heure</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Commence dans %1</translation>
    </message>
    <message>
        <source>Next start in %1</source>
        <translation>Prochain départ dans %1</translation>
    </message>
    <message>
        <source>No start left</source>
        <translation>Plus aucun départ</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Maintenant : %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Ensuite : %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Measured error: %1 ms (paced by the clock)</source>
        <translation>Écart mesuré : %1 ms (cadencé par l&apos;horloge)</translation>
    </message>
    <message>
        <source>Measured error: %1 ms</source>
        <translation>Écart mesuré : %1 ms</translation>
    </message>
    <message>
        <source>Measured error: -</source>
        <translation>Écart mesuré : -</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêté : %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Over: nothing left to play</source>
        <translation>Fini : plus rien à lire</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Waiting to play %1</source>
        <translation>En attente de lire %1</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Play on time</source>
        <translation>&amp;Lecture à l&apos;heure</translation>
    </message>
    <message>
        <source>Play the output again from the moment the clock has reached</source>
        <translation>Relire la sortie à partir du moment atteint par l&apos;horloge</translation>
    </message>
    <message>
        <source>Stop the event&apos;s sound? Nothing more is heard until Play on time is pressed again.</source>
        <translation>Arrêter le son de l&apos;épreuve ? Plus rien ne sera entendu jusqu&apos;à ce que Lecture à l&apos;heure soit de nouveau activé.</translation>
    </message>
    <message>
        <source>&amp;Stop the Sound</source>
        <translation>&amp;Arrêter le son</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Continuer la lecture</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Pas en lecture</translation>
    </message>
    <message>
        <source>Stopped: the event&apos;s sound is not playing</source>
        <translation>Arrêté : le son de l&apos;épreuve n&apos;est pas en lecture</translation>
    </message>
    <message>
        <source>There is no %1 yet. Create it now (%2 of sound) and play it on time?</source>
        <translation>%1 n&apos;existe pas encore. Le créer maintenant (%2 de son) et le lire à l&apos;heure ?</translation>
    </message>
    <message>
        <source>%1 does not hold what the schedule and its messages make now: it holds %2 of sound, they make %3, and the two differ from %4 on. Create it again and play the new file on time?</source>
        <translation>%1 ne contient pas ce que l&apos;horaire et ses messages produisent maintenant : il contient %2 de son, eux %3, et les deux diffèrent à partir de %4. Le recréer et lire le nouveau fichier à l&apos;heure ?</translation>
    </message>
    <message>
        <source>Nothing plays: there is no %1 yet. Press Create, then Play on time.</source>
        <translation>Rien n&apos;est lu : %1 n&apos;existe pas encore. Cliquez sur Créer, puis sur Lecture à l&apos;heure.</translation>
    </message>
    <message>
        <source>Nothing plays: %1 is not what the schedule and its messages make now, and played on time it would sound the wrong messages at the wrong moments. Press Create, then Play on time.</source>
        <translation>Rien n&apos;est lu : %1 n&apos;est pas ce que l&apos;horaire et ses messages produisent maintenant, et lu à l&apos;heure il ferait entendre de mauvais messages aux mauvais moments. Cliquez sur Créer, puis sur Lecture à l&apos;heure.</translation>
    </message>
    <message>
        <source>Ends in %1</source>
        <translation>Se termine dans %1</translation>
    </message>
    <message>
        <source>Played as it is, its first sample at %1: the window names none of its messages, and saved changes are not taken over.</source>
        <translation>Lu tel quel, son premier échantillon à %1 : la fenêtre ne nomme aucun de ses messages, et les modifications enregistrées ne sont pas reprises.</translation>
    </message>
</context>
<context>
    <name>CMaintenanceDlg</name>
    <message>
        <source>Recording Maintenance</source>
        <translation>Maintenance des enregistrements</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Type d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Customised Times and Numbers</source>
        <translation>Heures et nombres personnalisés</translation>
    </message>
    <message>
        <source>List the recordings no message uses</source>
        <translation>Lister les enregistrements qu&apos;aucun message n&apos;utilise</translation>
    </message>
    <message>
        <source>List your own recordings of the hour and number words</source>
        <translation>Lister vos propres enregistrements des mots d&apos;heures et de nombres</translation>
    </message>
    <message>
        <source>Delete the selected recordings&apos; files</source>
        <translation>Supprimer les fichiers des enregistrements sélectionnés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>hour: </source>
        <translation>heure : </translation>
    </message>
    <message>
        <source>number: </source>
        <translation>nombre : </translation>
    </message>
    <message>
        <source>Delete the recordings %1? Their files are removed for good.</source>
        <translation>Supprimer les enregistrements %1 ? Leurs fichiers sont définitivement effacés.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Les conserver</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>Play the chosen recording</source>
        <translation>Écouter l&apos;enregistrement choisi</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CProgressWnd</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annuler </translation>
    </message>
</context>
<context>
    <name>CRecordTimesDlg</name>
    <message>
        <source>Record Times</source>
        <translation>Enregistrer les heures</translation>
    </message>
    <message>
        <source>%1
(0 prefix)</source>
        <translation>%1
(préfixe 0)</translation>
    </message>
    <message>
        <source>midnight
(00:00)</source>
        <translation>minuit
(00:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 a.m.)</source>
        <translation>%1 heures
(%1 h du matin)</translation>
    </message>
    <message>
        <source>noon
(12:00)</source>
        <translation>midi
(12:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 p.m.)</source>
        <translation>%1 heures
(%1 h de l&apos;après-midi)</translation>
    </message>
    <message>
        <source>Ooops !</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>Time/Number</source>
        <translation>Heure/Nombre</translation>
    </message>
    <message>
        <source>Record sequentially</source>
        <translation>Enregistrer à la suite</translation>
    </message>
    <message>
        <source>Step through the hour and number words (arrow keys)</source>
        <translation>Parcourir les mots d&apos;heures et de nombres (flèches)</translation>
    </message>
    <message>
        <source>Play your own recording of this word</source>
        <translation>Écouter votre propre enregistrement de ce mot</translation>
    </message>
    <message>
        <source>Record this word from the microphone</source>
        <translation>Enregistrer ce mot depuis le microphone</translation>
    </message>
    <message>
        <source>After each recording, go on to the next word</source>
        <translation>Après chaque enregistrement, passer au mot suivant</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Allumé pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Make every hour and number word from a voice of another language</source>
        <translation>Créer tous les mots d&apos;heures et de nombres avec une voix d&apos;une autre langue</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>&amp;Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>&amp;Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;) and as the hour before its minutes (&quot;%1:05&quot;).</source>
        <translation>Enregistre %1, dit pour les minutes après l&apos;heure (« 10:%1 ») et pour l&apos;heure avant ses minutes (« %1:05 »).</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;).</source>
        <translation>Enregistre %1, dit pour les minutes après l&apos;heure (« 10:%1 »).</translation>
    </message>
    <message>
        <source>Records %1, said as the hour before its minutes, without the leading zero of the minutes (&quot;%1:05&quot;).</source>
        <translation>Enregistre %1, dit pour l&apos;heure avant ses minutes, sans le zéro initial des minutes (« %1:05 »).</translation>
    </message>
    <message>
        <source>Records the hour %1 said alone, on the full hour (&quot;%1:00&quot;).</source>
        <translation>Enregistre l&apos;heure %1 dite seule, à l&apos;heure pile (« %1:00 »).</translation>
    </message>
    <message>
        <source>There is no own recording yet (%1): the stock voice says this word.</source>
        <translation>Pas encore d&apos;enregistrement personnel (%1) : la voix fournie dit ce mot.</translation>
    </message>
    <message>
        <source>Your own recording (%1) is used; Play plays it.</source>
        <translation>Votre enregistrement (%1) est utilisé ; Écouter le fait entendre.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Clock voice in a &amp;language...</source>
        <translation>&amp;Voix de l&apos;horloge dans une langue...</translation>
    </message>
</context>
<context>
    <name>CSpeakTextDlg</name>
    <message>
        <source>Speak Text</source>
        <translation>Lire un texte</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Lecture du texte</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Voix :</translation>
    </message>
    <message>
        <source>&amp;Recording name:</source>
        <translation>&amp;Nom de l&apos;enregistrement :</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>No temporary file could be made to play the text.</source>
        <translation>Impossible de créer un fichier temporaire pour lire le texte.</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with the spoken text?</source>
        <translation>Un enregistrement nommé « %1 » existe déjà. Le remplacer par le texte prononcé ?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Le conserver</translation>
    </message>
</context>
<context>
    <name>CStartListDialog</name>
    <message>
        <source>Start list</source>
        <translation>Liste de départ</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Start place:</source>
        <translation>Lieu de départ :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Bib</source>
        <translation>Dossard</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Start place</source>
        <translation>Lieu de départ</translation>
    </message>
    <message>
        <source>&amp;Hear call-up</source>
        <translation>É&amp;couter l&apos;appel</translation>
    </message>
    <message>
        <source>Set &amp;schedule from list...</source>
        <translation>&amp;Horaire d&apos;après la liste...</translation>
    </message>
    <message>
        <source>Pronunciations (one &quot;written&lt;Tab&gt;spoken&quot; per line):</source>
        <translation>Prononciations (une ligne « écrit&lt;Tab&gt;dit » chacune) :</translation>
    </message>
    <message>
        <source>Save &amp;pronunciations</source>
        <translation>Enregistrer les &amp;prononciations</translation>
    </message>
    <message>
        <source>Import start list</source>
        <translation>Importer la liste de départ</translation>
    </message>
    <message>
        <source>Start lists (*.xml *.csv *.txt);;All files (*)</source>
        <translation>Listes de départ (*.xml *.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No start list has been imported.</source>
        <translation>Aucune liste de départ n&apos;a été importée.</translation>
    </message>
    <message>
        <source>Entries: %1. Read from %2</source>
        <translation>Inscrits : %1. Lus dans %2</translation>
    </message>
    <message>
        <source>All start places</source>
        <translation>Tous les lieux de départ</translation>
    </message>
    <message>
        <source>Replace the start list (entries: %1) with the one in %2?</source>
        <translation>Remplacer la liste de départ (inscrits : %1) par celle de %2 ?</translation>
    </message>
    <message>
        <source>Remove the start list? Call-ups will have nobody to call.</source>
        <translation>Retirer la liste de départ ? Les appels n&apos;auront personne à appeler.</translation>
    </message>
    <message>
        <source>Set the first start to %1 and the last start to %2? The starts of the list are not evenly spaced, so the interval stays as it is.</source>
        <translation>Mettre le premier départ à %1 et le dernier à %2 ? Les départs de la liste ne sont pas également espacés : l&apos;intervalle reste tel quel.</translation>
    </message>
    <message>
        <source>Set the first start to %1, the last start to %2 and the interval to %3?</source>
        <translation>Mettre le premier départ à %1, le dernier à %2 et l&apos;intervalle à %3 ?</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Erreur d&apos;importation</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>Kestrune shows the chosen language when it starts next time.</source>
        <translation>Kestrune affichera la langue choisie au prochain démarrage.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Langue du bureau</translation>
    </message>
</context>
</TS>
