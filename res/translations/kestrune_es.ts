<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Kestrune</source>
        <translation>Acerca de Kestrune</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Read This</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CClockVoiceLanguageDlg</name>
    <message>
        <source>Clock Voice in a Language</source>
        <translation>Voz del reloj en un idioma</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>&amp;Make Clock Voice</source>
        <translation>&amp;Crear voz del reloj</translation>
    </message>
    <message>
        <source>The %1 clock voice is made; the spoken times use it from now on.</source>
        <translation>La voz del reloj en %1 está creada; las horas habladas la usan a partir de ahora.</translation>
    </message>
    <message>
        <source>The Custom folder already holds %1 clock-voice files. Replace them?</source>
        <translation>La carpeta Custom ya contiene %1 archivos de voz del reloj. ¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Conservarlas</translation>
    </message>
</context>
<context>
    <name>CDisplayDialog</name>
    <message>
        <source>Start clock display</source>
        <translation>Pantalla del reloj de salida</translation>
    </message>
    <message>
        <source>Shows the time of day, the countdown to the next start and the next message on any screen with a web browser.</source>
        <translation>Muestra la hora, la cuenta atrás hasta la próxima salida y el próximo mensaje en cualquier pantalla con un navegador web.</translation>
    </message>
    <message>
        <source>Open to the local network (phones, tablets, other computers)</source>
        <translation>Abrir a la red local (teléfonos, tabletas, otros ordenadores)</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>The schedule has no start yet.</source>
        <translation>El horario aún no tiene ninguna salida.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Inactivo.</translation>
    </message>
    <message>
        <source>Open &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; in a browser.</source>
        <translation>Abra &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; en un navegador.</translation>
    </message>
    <message>
        <source>Open to the &amp;Network</source>
        <translation>Abrir a la &amp;red</translation>
    </message>
    <message>
        <source>Serve the page to phones and other computers of the local network</source>
        <translation>Servir la página a teléfonos y otros ordenadores de la red local</translation>
    </message>
    <message>
        <source>This computer only: it has no network address that a phone could reach.</source>
        <translation>Solo este ordenador: no tiene ninguna dirección de red que un teléfono pueda alcanzar.</translation>
    </message>
    <message>
        <source>This computer only: phones and other computers cannot open this address.</source>
        <translation>Solo este ordenador: los teléfonos y otros ordenadores no pueden abrir esta dirección.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
</context>
<context>
    <name>CFolderDialog</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kestrune Help</source>
        <translation>Ayuda de Kestrune</translation>
    </message>
</context>
<context>
    <name>CKestruneApp</name>
    <message>
        <source>%1 was changed by another program after Kestrune read it. Saving here replaces that change with this window&apos;s configuration.</source>
        <translation>Otro programa modificó %1 después de que Kestrune lo leyera. Guardar aquí reemplaza ese cambio con la configuración de esta ventana.</translation>
    </message>
    <message>
        <source>Save Over It</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>No file was chosen: the configuration is not saved yet.</source>
        <translation>No se eligió ningún archivo: la configuración aún no está guardada.</translation>
    </message>
    <message>
        <source>The configuration could not be saved, and the changes made would be lost.</source>
        <translation>No se pudo guardar la configuración y los cambios se perderían.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>Save Elsewhere…</source>
        <translation>Guardar en otro lugar…</translation>
    </message>
    <message>
        <source>Leave Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Save the configuration elsewhere</source>
        <translation>Guardar la configuración en otro lugar</translation>
    </message>
    <message>
        <source>Configuration (*.xml);;All files (*)</source>
        <translation>Configuración (*.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Kestrune is already open on the data folder %1. Use that window, or close it and start Kestrune again.</source>
        <translation>Kestrune ya está abierto con la carpeta de datos %1. Use esa ventana, o ciérrela e inicie Kestrune de nuevo.</translation>
    </message>
    <message>
        <source>Don&apos;t Save Now</source>
        <translation>No guardar ahora</translation>
    </message>
    <message>
        <source>The configuration could not be saved: the changes made since the last save are not kept yet.</source>
        <translation>No se pudo guardar la configuración: los cambios hechos desde el último guardado aún no se conservan.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>CKestruneDlg</name>
    <message>
        <source>%1 messages have no usable sound and are listed with length 0:</source>
        <translation>%1 mensajes no tienen un sonido utilizable y se muestran con duración 0:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>y %1 más.</translation>
    </message>
    <message>
        <source>Start &amp;list...</source>
        <translation>&amp;Lista de salida...</translation>
    </message>
    <message>
        <source>Import the start list and hear its call-ups</source>
        <translation>Importar la lista de salida y oír sus llamadas</translation>
    </message>
    <message>
        <source>Kestrune</source>
        <translation>Kestrune</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>Create the recording</source>
        <translation>Crear la grabación</translation>
    </message>
    <message>
        <source>Export files for current recording to a folder</source>
        <translation>Exportar los archivos de la grabación actual a una carpeta</translation>
    </message>
    <message>
        <source>Import data from a folder containing a Kestrune configuration</source>
        <translation>Importar datos de una carpeta que contiene una configuración de Kestrune</translation>
    </message>
    <message>
        <source>Start clock &amp;display...</source>
        <translation>&amp;Pantalla del reloj de salida...</translation>
    </message>
    <message>
        <source>Show the start clock on other screens</source>
        <translation>Mostrar el reloj de salida en otras pantallas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Mensaje</translation>
    </message>
    <message>
        <source>&amp;Maintenance...</source>
        <translation>&amp;Mantenimiento...</translation>
    </message>
    <message>
        <source>Remove unused messages</source>
        <translation>Eliminar los mensajes no usados</translation>
    </message>
    <message>
        <source>&amp;Record Clock...</source>
        <translation>&amp;Grabar el reloj...</translation>
    </message>
    <message>
        <source>Re-record clock voice messages</source>
        <translation>Volver a grabar las palabras de la voz del reloj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>About Kestrune</source>
        <translation>Acerca de Kestrune</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Max Duration</source>
        <translation>Duración máx.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suena</translation>
    </message>
    <message>
        <source>A message must be selected</source>
        <translation>Debe seleccionar un mensaje</translation>
    </message>
    <message>
        <source>Unexpected error: </source>
        <translation>Error inesperado: </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Desde :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>every</source>
        <translation>cada</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Archivo de salida:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Next start + </source>
        <translation>Próxima salida + </translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después de</translation>
    </message>
    <message>
        <source>(re)Record Message</source>
        <translation>(Re)grabar mensaje</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Hour of the first start (0-23)</source>
        <translation>Hora de la primera salida (0-23)</translation>
    </message>
    <message>
        <source>Minute of the first start (0-59)</source>
        <translation>Minuto de la primera salida (0-59)</translation>
    </message>
    <message>
        <source>Hour of the last start (0-23)</source>
        <translation>Hora de la última salida (0-23)</translation>
    </message>
    <message>
        <source>Minute of the last start (0-59)</source>
        <translation>Minuto de la última salida (0-59)</translation>
    </message>
    <message>
        <source>Minutes between two starts (0-179)</source>
        <translation>Minutos entre dos salidas (0-179)</translation>
    </message>
    <message>
        <source>Seconds between two starts (0-59)</source>
        <translation>Segundos entre dos salidas (0-59)</translation>
    </message>
    <message>
        <source>The file Create makes: a name ending .mp3 or .wav</source>
        <translation>El archivo que genera Crear: un nombre terminado en .mp3 o .wav</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Elegir el archivo de salida</translation>
    </message>
    <message>
        <source>The messages of each interval, in the order they sound</source>
        <translation>Los mensajes de cada intervalo, en el orden en que suenan</translation>
    </message>
    <message>
        <source>Remove the selected messages from the schedule</source>
        <translation>Quitar los mensajes seleccionados del horario</translation>
    </message>
    <message>
        <source>Change the timing of the selected message</source>
        <translation>Cambiar el momento del mensaje seleccionado</translation>
    </message>
    <message>
        <source>Add a message that sounds right after the selected one</source>
        <translation>Añadir un mensaje que suene justo después del seleccionado</translation>
    </message>
    <message>
        <source>Create the output file for the whole schedule</source>
        <translation>Crear el archivo de salida para todo el horario</translation>
    </message>
    <message>
        <source>Play the output file with the desktop&apos;s player</source>
        <translation>Reproducir el archivo de salida con el reproductor del escritorio</translation>
    </message>
    <message>
        <source>Sound a recording, or the time of the next minute</source>
        <translation>Hacer sonar una grabación o la hora del minuto siguiente</translation>
    </message>
    <message>
        <source>The recording or spoken time to sound</source>
        <translation>La grabación u hora hablada que sonará</translation>
    </message>
    <message>
        <source>Speak the time of the next start plus some minutes</source>
        <translation>Decir la hora de la próxima salida más unos minutos</translation>
    </message>
    <message>
        <source>Minutes added to the next start</source>
        <translation>Minutos añadidos a la próxima salida</translation>
    </message>
    <message>
        <source>Sound at a moment within each interval</source>
        <translation>Sonar en un momento dentro de cada intervalo</translation>
    </message>
    <message>
        <source>Whether the message starts or finishes at that moment</source>
        <translation>Si el mensaje empieza o termina en ese momento</translation>
    </message>
    <message>
        <source>Minutes into the interval (0-59)</source>
        <translation>Minutos dentro del intervalo (0-59)</translation>
    </message>
    <message>
        <source>Seconds into the interval (0-59)</source>
        <translation>Segundos dentro del intervalo (0-59)</translation>
    </message>
    <message>
        <source>Tenths of a second</source>
        <translation>Décimas de segundo</translation>
    </message>
    <message>
        <source>Sound right after another message</source>
        <translation>Sonar justo después de otro mensaje</translation>
    </message>
    <message>
        <source>The message this one follows</source>
        <translation>El mensaje al que sigue este</translation>
    </message>
    <message>
        <source>Add the message to the schedule; in Update mode, change it</source>
        <translation>Añadir el mensaje al horario; en modo Actualizar, cambiarlo</translation>
    </message>
    <message>
        <source>Leave Update mode without changing the message (Escape)</source>
        <translation>Salir del modo Actualizar sin cambiar el mensaje (Escape)</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Encendido mientras se graba</translation>
    </message>
    <message>
        <source>Name of the recording to make, play or change</source>
        <translation>Nombre de la grabación que hacer, reproducir o cambiar</translation>
    </message>
    <message>
        <source>Record from the microphone under this name</source>
        <translation>Grabar desde el micrófono con este nombre</translation>
    </message>
    <message>
        <source>Play this recording</source>
        <translation>Reproducir esta grabación</translation>
    </message>
    <message>
        <source>Make this recording louder</source>
        <translation>Subir el volumen de esta grabación</translation>
    </message>
    <message>
        <source>Make this recording quieter</source>
        <translation>Bajar el volumen de esta grabación</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>After %1 +%2</source>
        <translation>Después de %1 +%2</translation>
    </message>
    <message>
        <source>Finishing %1</source>
        <translation>Termina %1</translation>
    </message>
    <message>
        <source>Starting %1</source>
        <translation>Empieza %1</translation>
    </message>
    <message>
        <source> (outside the interval: not heard)</source>
        <translation> (fuera del intervalo: no se oye)</translation>
    </message>
    <message>
        <source>Couldn&apos;t add new recording: </source>
        <translation>No se pudo añadir la nueva grabación: </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete items : %1. Some recording runs after them.</source>
        <translation>No se pudieron eliminar los elementos: %1. Alguna grabación va después de ellos.</translation>
    </message>
    <message>
        <source>no program to play %1 files is set up on this desktop</source>
        <translation>no hay ningún programa configurado en este escritorio para reproducir archivos %1</translation>
    </message>
    <message>
        <source>the desktop could not start a program to play it</source>
        <translation>el escritorio no pudo iniciar un programa para reproducirlo</translation>
    </message>
    <message>
        <source>Recording Creation</source>
        <translation>Creación de la grabación</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Se ha creado %1.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>No se puede reproducir %1: %2.</translation>
    </message>
    <message>
        <source>Make a recording of this name from a typed text</source>
        <translation>Crear una grabación con este nombre a partir de un texto escrito</translation>
    </message>
    <message>
        <source>Export to new folder</source>
        <translation>Exportar a una carpeta nueva</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 already holds a configuration. Replace it?</source>
        <translation>%1 ya contiene una configuración. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importar carpeta</translation>
    </message>
    <message>
        <source>Sound recording is not available.</source>
        <translation>La grabación de sonido no está disponible.</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Detener &amp;grabación</translation>
    </message>
    <message>
        <source>No recording selected</source>
        <translation>No hay ninguna grabación seleccionada</translation>
    </message>
    <message>
        <source>Message %1: Recording doesn&apos;t exist</source>
        <translation>Mensaje %1: la grabación no existe</translation>
    </message>
    <message>
        <source>From, hour</source>
        <translation>Desde, hora</translation>
    </message>
    <message>
        <source>From, minutes</source>
        <translation>Desde, minutos</translation>
    </message>
    <message>
        <source>To, hour</source>
        <translation>Hasta, hora</translation>
    </message>
    <message>
        <source>To, minutes</source>
        <translation>Hasta, minutos</translation>
    </message>
    <message>
        <source>Every, minutes</source>
        <translation>Cada, minutos</translation>
    </message>
    <message>
        <source>Every, seconds</source>
        <translation>Cada, segundos</translation>
    </message>
    <message>
        <source>Offset, minutes</source>
        <translation>Desfase, minutos</translation>
    </message>
    <message>
        <source>Offset, seconds</source>
        <translation>Desfase, segundos</translation>
    </message>
    <message>
        <source>Offset, tenths</source>
        <translation>Desfase, décimas</translation>
    </message>
    <message>
        <source>Next start +, minutes</source>
        <translation>Siguiente salida +, minutos</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Archivo de salida</translation>
    </message>
    <message>
        <source>Play on &amp;time...</source>
        <translation>Reproducir a la &amp;hora...</translation>
    </message>
    <message>
        <source>Play the output in step with the clock</source>
        <translation>Reproducir la salida al compás del reloj</translation>
    </message>
    <message>
        <source>Sound de&amp;vice...</source>
        <translation>&amp;Dispositivo de sonido...</translation>
    </message>
    <message>
        <source>Choose the ALSA device that records and plays on time</source>
        <translation>Elegir el dispositivo ALSA que graba y reproduce a la hora</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>says the start&apos;s time</source>
        <translation>dice la hora de la salida</translation>
    </message>
    <message>
        <source>Create makes %1</source>
        <translation>Crear genera %1</translation>
    </message>
    <message>
        <source>Recording and playing on time use the ALSA device &quot;%1&quot;.</source>
        <translation>La grabación y la reproducción a la hora usan el dispositivo ALSA «%1».</translation>
    </message>
    <message>
        <source>Sound Device</source>
        <translation>Dispositivo de sonido</translation>
    </message>
    <message>
        <source>ALSA device to record from and to play on time:</source>
        <translation>Dispositivo ALSA para grabar y reproducir a la hora:</translation>
    </message>
    <message>
        <source>No sound input could be opened on the ALSA device &quot;%1&quot; (%2). Connect a microphone, or choose another device with File &gt; Sound device.</source>
        <translation>No se pudo abrir ninguna entrada de sonido en el dispositivo ALSA «%1» (%2). Conecte un micrófono o elija otro dispositivo con Archivo &gt; Dispositivo de sonido.</translation>
    </message>
    <message>
        <source>No sound output could be opened on the ALSA device &quot;%1&quot; (%2). Connect speakers or headphones, or choose another device with File &gt; Sound device.</source>
        <translation>No se pudo abrir ninguna salida de sonido en el dispositivo ALSA «%1» (%2). Conecte altavoces o auriculares, o elija otro dispositivo con Archivo &gt; Dispositivo de sonido.</translation>
    </message>
    <message>
        <source>Play on time</source>
        <translation>Reproducir a la hora</translation>
    </message>
    <message>
        <source>Play the output so that each message sounds at its moment by the clock</source>
        <translation>Reproducir la salida de modo que cada mensaje suene en su momento según el reloj</translation>
    </message>
    <message>
        <source>says the start&apos;s time + %1 min</source>
        <translation>dice la hora de la salida + %1 min</translation>
    </message>
    <message>
        <source>%1: %2 for the %3 start</source>
        <translation>%1: %2 para la salida de las %3</translation>
    </message>
    <message>
        <source>%1: %2 at %3</source>
        <translation>%1: %2 a las %3</translation>
    </message>
    <message>
        <source>%1 is placed at %2, but the starts are only %3 apart: it falls outside the interval and is not heard.</source>
        <translation>%1 está situado en %2, pero las salidas solo están separadas %3: queda fuera del intervalo y no se oye.</translation>
    </message>
    <message>
        <source>This spoken time is not a start: it %1, and the starts are %2 apart. Set its minutes to a multiple of the interval to speak a start&apos;s time.</source>
        <translation>Esta hora hablada no es una salida: %1, y las salidas están separadas %2. Ajuste sus minutos a un múltiplo del intervalo para que diga la hora de una salida.</translation>
    </message>
    <message>
        <source>It %1.</source>
        <translation>Esta hora %1.</translation>
    </message>
    <message>
        <source>Delete %1 from the schedule?</source>
        <translation>¿Eliminar %1 del horario?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Output File: the name must end in .wav or .mp3.</source>
        <translation>Archivo de salida: el nombre debe terminar en .wav o .mp3.</translation>
    </message>
    <message>
        <source>Every, minutes: the interval between starts must be longer than zero.</source>
        <translation>Cada, minutos: el intervalo entre salidas debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>1 message</source>
        <translation>1 mensaje</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 mensajes</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 sonido</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 sonidos</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 already holds other files. Export into it? Its files stay; sounds of the same names are copied beside them.</source>
        <translation>%1 ya contiene otros archivos. ¿Exportar en ella? Sus archivos se mantienen; los sonidos con los mismos nombres se copian junto a ellos.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Exported the schedule (%1) and its sounds to %2.</source>
        <translation>Se exportó el horario (%1) y sus sonidos a %2.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and adds %3.</source>
        <translation>¿Importar desde %1?
Esto reemplaza el horario (%2) y añade %3.</translation>
    </message>
    <message>
        <source>Import from %1?
This replaces the schedule (%2) and the sounds of the same names: %3.</source>
        <translation>¿Importar desde %1?
Esto reemplaza el horario (%2) y los sonidos con los mismos nombres: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Imported the schedule (%1) and %2 from %3.</source>
        <translation>Se importó el horario (%1) y %2 desde %3.</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with a new recording from the microphone?</source>
        <translation>Ya existe una grabación llamada «%1». ¿Reemplazarla por una nueva grabación del micrófono?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>C&amp;onservarla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder.</source>
        <translation>«%1» suena un %2 % más fuerte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % softer.</source>
        <translation>«%1» suena un %2 % más suave.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is as loud as it can be: %2 % more would clip it by %3 dB. Nothing was changed.</source>
        <translation>«%1» está al máximo volumen posible: un %2 % más la saturaría en %3 dB. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 % louder, as loud as it can be: %3 % would have clipped it by %4 dB.</source>
        <translation>«%1» suena un %2 % más fuerte, al máximo volumen posible: un %3 % la habría saturado en %4 dB.</translation>
    </message>
    <message>
        <source>The event&apos;s sound is playing on time. Stop it and leave Kestrune?</source>
        <translation>El sonido de la prueba se está reproduciendo a la hora. ¿Detenerlo y salir de Kestrune?</translation>
    </message>
    <message>
        <source>&amp;Stop and Leave</source>
        <translation>&amp;Detener y salir</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Seguir reproduciendo</translation>
    </message>
    <message>
        <source>Dela&amp;y every start...</source>
        <translation>&amp;Retrasar cada salida...</translation>
    </message>
    <message>
        <source>Move every start and the start list later or earlier</source>
        <translation>Mover cada salida y la lista de salida más tarde o más temprano</translation>
    </message>
    <message>
        <source>Delay every start</source>
        <translation>Retrasar cada salida</translation>
    </message>
    <message>
        <source>Minutes to delay every start (negative: earlier):</source>
        <translation>Minutos para retrasar cada salida (negativo: antes):</translation>
    </message>
    <message>
        <source>Move every start by %1 minutes, the start list&apos;s times with them? A playing takes the change over.</source>
        <translation>¿Mover cada salida %1 minutos, y las horas de la lista de salida con ellas? Una reproducción en curso adopta el cambio.</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>Before each start, minutes</source>
        <translation>Antes de cada salida, minutos</translation>
    </message>
    <message>
        <source>Before each start, seconds</source>
        <translation>Antes de cada salida, segundos</translation>
    </message>
    <message>
        <source>Before each start, tenths</source>
        <translation>Antes de cada salida, décimas</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the call-up: </source>
        <translation>No se pudo añadir la llamada: </translation>
    </message>
    <message>
        <source>There is no start list yet: import one with File &gt; Start list... so that the call-up has names to call.</source>
        <translation>Aún no hay lista de salida: importe una con Archivo &gt; Lista de salida... para que la llamada tenga nombres que llamar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the call-up: </source>
        <translation>No se pudo cambiar la llamada: </translation>
    </message>
    <message>
        <source>Call-up</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:s</translation>
    </message>
    <message>
        <source>Speak the start list&apos;s entries of each start, before it</source>
        <translation>Anunciar antes de cada salida a los inscritos de la lista de salida que salen en ella</translation>
    </message>
    <message>
        <source>What is said for each entry: {time}, {bib}, {name}, {class}, {club} and {course}; empty: the language&apos;s usual words</source>
        <translation>Lo que se dice de cada inscrito: {time}, {bib}, {name}, {class}, {club} y {course}; vacío: las palabras habituales del idioma</translation>
    </message>
    <message>
        <source>The language the call-up speaks, clock times included</source>
        <translation>El idioma de la llamada, horas incluidas</translation>
    </message>
    <message>
        <source>The voice that speaks the call-up</source>
        <translation>La voz que pronuncia la llamada</translation>
    </message>
    <message>
        <source>A call-up sounds this long before each start</source>
        <translation>Una llamada suena este tiempo antes de cada salida</translation>
    </message>
    <message>
        <source>Minutes and seconds before the start, as 3:00 or 2:30.5</source>
        <translation>Minutos y segundos antes de la salida, como 3:00 o 2:30.5</translation>
    </message>
    <message>
        <source>%1 before each start, calls up: %2</source>
        <translation>%1 antes de cada salida, llama a: %2</translation>
    </message>
    <message>
        <source>&amp;Undo Amplify or Dampen</source>
        <translation>&amp;Deshacer Amplificar o Atenuar</translation>
    </message>
    <message>
        <source>Put the recording back as it was before the last Amplify or Dampen</source>
        <translation>Devolver la grabación a como estaba antes del último Amplificar o Atenuar</translation>
    </message>
    <message>
        <source>%1 undoes it.</source>
        <translation>%1 lo deshace.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since its volume was changed; it is kept as it is now.</source>
        <translation>«%1» ha cambiado desde que se cambió su volumen; se conserva como está ahora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be put back: %2</source>
        <translation>No se pudo devolver «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last Amplify or Dampen.</source>
        <translation>«%1» vuelve a estar como antes del último Amplificar o Atenuar.</translation>
    </message>
    <message>
        <source>&amp;Create and Play</source>
        <translation>&amp;Crear y reproducir</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Play</source>
        <translation>&amp;No reproducir</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Act&amp;ualizar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;ñadir</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>M&amp;odificar</translation>
    </message>
    <message>
        <source>Add Af&amp;ter</source>
        <translation>Añadir &amp;después</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Play o&amp;n time</source>
        <translation>Reproducir a la &amp;hora</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Re&amp;producir</translation>
    </message>
    <message>
        <source>Ampl&amp;ify</source>
        <translation>Ampl&amp;ificar</translation>
    </message>
    <message>
        <source>Damp&amp;en</source>
        <translation>A&amp;tenuar</translation>
    </message>
    <message>
        <source>Spea&amp;k text...</source>
        <translation>&amp;Leer texto...</translation>
    </message>
    <message>
        <source>Play &amp;As It Is...</source>
        <translation>Reproducir &amp;tal cual...</translation>
    </message>
    <message>
        <source>Play as it is</source>
        <translation>Reproducir tal cual</translation>
    </message>
    <message>
        <source>Time of the file&apos;s first sample:</source>
        <translation>Hora de la primera muestra del archivo:</translation>
    </message>
</context>
<context>
    <name>CLiveWindow</name>
    <message>
        <source>Play on time</source>
        <translation>Reproducir a la hora</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Empieza en %1</translation>
    </message>
    <message>
        <source>Next start in %1</source>
        <translation>Próxima salida en %1</translation>
    </message>
    <message>
        <source>No start left</source>
        <translation>No quedan salidas</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Ahora: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Siguiente: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Measured error: %1 ms (paced by the clock)</source>
        <translation>Desviación medida: %1 ms (al ritmo del reloj)</translation>
    </message>
    <message>
        <source>Measured error: %1 ms</source>
        <translation>Desviación medida: %1 ms</translation>
    </message>
    <message>
        <source>Measured error: -</source>
        <translation>Desviación medida: -</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Over: nothing left to play</source>
        <translation>Acabado: no queda nada por reproducir</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Reproduciendo %1</translation>
    </message>
    <message>
        <source>Waiting to play %1</source>
        <translation>Esperando para reproducir %1</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Play on time</source>
        <translation>Reproducir a la &amp;hora</translation>
    </message>
    <message>
        <source>Play the output again from the moment the clock has reached</source>
        <translation>Reproducir la salida de nuevo desde el momento que ha alcanzado el reloj</translation>
    </message>
    <message>
        <source>Stop the event&apos;s sound? Nothing more is heard until Play on time is pressed again.</source>
        <translation>¿Detener el sonido de la prueba? No se oirá nada más hasta que se vuelva a pulsar Reproducir a la hora.</translation>
    </message>
    <message>
        <source>&amp;Stop the Sound</source>
        <translation>&amp;Detener el sonido</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Seguir reproduciendo</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Sin reproducción</translation>
    </message>
    <message>
        <source>Stopped: the event&apos;s sound is not playing</source>
        <translation>Detenido: el sonido de la prueba no se está reproduciendo</translation>
    </message>
    <message>
        <source>There is no %1 yet. Create it now (%2 of sound) and play it on time?</source>
        <translation>%1 aún no existe. ¿Crearlo ahora (%2 de sonido) y reproducirlo a la hora?</translation>
    </message>
    <message>
        <source>%1 does not hold what the schedule and its messages make now: it holds %2 of sound, they make %3, and the two differ from %4 on. Create it again and play the new file on time?</source>
        <translation>%1 no contiene lo que el horario y sus mensajes producen ahora: contiene %2 de sonido, ellos producen %3, y ambos difieren a partir de %4. ¿Crearlo de nuevo y reproducir el archivo nuevo a la hora?</translation>
    </message>
    <message>
        <source>Nothing plays: there is no %1 yet. Press Create, then Play on time.</source>
        <translation>No se reproduce nada: %1 aún no existe. Pulse Crear y después Reproducir a la hora.</translation>
    </message>
    <message>
        <source>Nothing plays: %1 is not what the schedule and its messages make now, and played on time it would sound the wrong messages at the wrong moments. Press Create, then Play on time.</source>
        <translation>No se reproduce nada: %1 no es lo que el horario y sus mensajes producen ahora, y reproducido a la hora sonarían mensajes equivocados en momentos equivocados. Pulse Crear y después Reproducir a la hora.</translation>
    </message>
    <message>
        <source>Ends in %1</source>
        <translation>Termina en %1</translation>
    </message>
    <message>
        <source>Played as it is, its first sample at %1: the window names none of its messages, and saved changes are not taken over.</source>
        <translation>Se reproduce tal cual, su primera muestra a las %1: la ventana no nombra ninguno de sus mensajes y los cambios guardados no se aplican.</translation>
    </message>
</context>
<context>
    <name>CMaintenanceDlg</name>
    <message>
        <source>Recording Maintenance</source>
        <translation>Mantenimiento de grabaciones</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Tipo de grabación</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Customised Times and Numbers</source>
        <translation>Horas y números propios</translation>
    </message>
    <message>
        <source>List the recordings no message uses</source>
        <translation>Listar las grabaciones que ningún mensaje usa</translation>
    </message>
    <message>
        <source>List your own recordings of the hour and number words</source>
        <translation>Listar sus propias grabaciones de las palabras de horas y números</translation>
    </message>
    <message>
        <source>Delete the selected recordings&apos; files</source>
        <translation>Eliminar los archivos de las grabaciones seleccionadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>hour: </source>
        <translation>hora: </translation>
    </message>
    <message>
        <source>number: </source>
        <translation>número: </translation>
    </message>
    <message>
        <source>Delete the recordings %1? Their files are removed for good.</source>
        <translation>¿Eliminar las grabaciones %1? Sus archivos se borran definitivamente.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>C&amp;onservarlas</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Play the chosen recording</source>
        <translation>Reproducir la grabación elegida</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Hecho</translation>
    </message>
</context>
<context>
    <name>CProgressWnd</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Cancelar </translation>
    </message>
</context>
<context>
    <name>CRecordTimesDlg</name>
    <message>
        <source>Record Times</source>
        <translation>Grabar horas</translation>
    </message>
    <message>
        <source>%1
(0 prefix)</source>
        <translation>%1
(con 0 delante)</translation>
    </message>
    <message>
        <source>midnight
(00:00)</source>
        <translation>medianoche
(00:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 a.m.)</source>
        <translation>las %1
(%1 de la mañana)</translation>
    </message>
    <message>
        <source>noon
(12:00)</source>
        <translation>mediodía
(12:00)</translation>
    </message>
    <message>
        <source>%1 o&apos;clock
(%1 p.m.)</source>
        <translation>las %1
(%1 de la tarde)</translation>
    </message>
    <message>
        <source>Ooops !</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Time/Number</source>
        <translation>Hora/Número</translation>
    </message>
    <message>
        <source>Record sequentially</source>
        <translation>Grabar en secuencia</translation>
    </message>
    <message>
        <source>Step through the hour and number words (arrow keys)</source>
        <translation>Recorrer las palabras de horas y números (flechas)</translation>
    </message>
    <message>
        <source>Play your own recording of this word</source>
        <translation>Reproducir su propia grabación de esta palabra</translation>
    </message>
    <message>
        <source>Record this word from the microphone</source>
        <translation>Grabar esta palabra desde el micrófono</translation>
    </message>
    <message>
        <source>After each recording, go on to the next word</source>
        <translation>Tras cada grabación, pasar a la siguiente palabra</translation>
    </message>
    <message>
        <source>Lit while recording</source>
        <translation>Encendido mientras se graba</translation>
    </message>
    <message>
        <source>Make every hour and number word from a voice of another language</source>
        <translation>Crear todas las palabras de horas y números con una voz de otro idioma</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>&amp;Detener grabación</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <translation>&amp;Iniciar grabación</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;) and as the hour before its minutes (&quot;%1:05&quot;).</source>
        <translation>Graba %1, dicho como los minutos tras la hora («10:%1») y como la hora antes de sus minutos («%1:05»).</translation>
    </message>
    <message>
        <source>Records %1, said as the minutes after the hour (&quot;10:%1&quot;).</source>
        <translation>Graba %1, dicho como los minutos tras la hora («10:%1»).</translation>
    </message>
    <message>
        <source>Records %1, said as the hour before its minutes, without the leading zero of the minutes (&quot;%1:05&quot;).</source>
        <translation>Graba %1, dicho como la hora antes de sus minutos, sin el cero inicial de los minutos («%1:05»).</translation>
    </message>
    <message>
        <source>Records the hour %1 said alone, on the full hour (&quot;%1:00&quot;).</source>
        <translation>Graba la hora %1 dicha sola, en punto («%1:00»).</translation>
    </message>
    <message>
        <source>There is no own recording yet (%1): the stock voice says this word.</source>
        <translation>Aún no hay grabación propia (%1): la voz incluida dice esta palabra.</translation>
    </message>
    <message>
        <source>Your own recording (%1) is used; Play plays it.</source>
        <translation>Se usa su propia grabación (%1); Reproducir la reproduce.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Clock voice in a &amp;language...</source>
        <translation>&amp;Voz del reloj en un idioma...</translation>
    </message>
</context>
<context>
    <name>CSpeakTextDlg</name>
    <message>
        <source>Speak Text</source>
        <translation>Leer texto</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Hablando</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>&amp;Voz:</translation>
    </message>
    <message>
        <source>&amp;Recording name:</source>
        <translation>&amp;Nombre de la grabación:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>No temporary file could be made to play the text.</source>
        <translation>No se pudo crear un archivo temporal para reproducir el texto.</translation>
    </message>
    <message>
        <source>A recording named &quot;%1&quot; exists already. Replace it with the spoken text?</source>
        <translation>Ya existe una grabación llamada «%1». ¿Reemplazarla por el texto hablado?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>C&amp;onservarla</translation>
    </message>
</context>
<context>
    <name>CStartListDialog</name>
    <message>
        <source>Start list</source>
        <translation>Lista de salida</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Start place:</source>
        <translation>Lugar de salida:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Bib</source>
        <translation>Dorsal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Start place</source>
        <translation>Lugar de salida</translation>
    </message>
    <message>
        <source>&amp;Hear call-up</source>
        <translation>&amp;Oír la llamada</translation>
    </message>
    <message>
        <source>Set &amp;schedule from list...</source>
        <translation>&amp;Horario según la lista...</translation>
    </message>
    <message>
        <source>Pronunciations (one &quot;written&lt;Tab&gt;spoken&quot; per line):</source>
        <translation>Pronunciación (una línea &quot;escrito&lt;Tab&gt;dicho&quot; cada una):</translation>
    </message>
    <message>
        <source>Save &amp;pronunciations</source>
        <translation>&amp;Guardar pronunciación</translation>
    </message>
    <message>
        <source>Import start list</source>
        <translation>Importar lista de salida</translation>
    </message>
    <message>
        <source>Start lists (*.xml *.csv *.txt);;All files (*)</source>
        <translation>Listas de salida (*.xml *.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No start list has been imported.</source>
        <translation>No se ha importado ninguna lista de salida.</translation>
    </message>
    <message>
        <source>Entries: %1. Read from %2</source>
        <translation>Entradas: %1. Leídas de %2</translation>
    </message>
    <message>
        <source>All start places</source>
        <translation>Todos los lugares de salida</translation>
    </message>
    <message>
        <source>Replace the start list (entries: %1) with the one in %2?</source>
        <translation>¿Sustituir la lista de salida (entradas: %1) por la de %2?</translation>
    </message>
    <message>
        <source>Remove the start list? Call-ups will have nobody to call.</source>
        <translation>¿Quitar la lista de salida? Las llamadas no tendrán a quién llamar.</translation>
    </message>
    <message>
        <source>Set the first start to %1 and the last start to %2? The starts of the list are not evenly spaced, so the interval stays as it is.</source>
        <translation>¿Poner la primera salida a las %1 y la última a las %2? Las salidas de la lista no están igualmente espaciadas, así que el intervalo no cambia.</translation>
    </message>
    <message>
        <source>Set the first start to %1, the last start to %2 and the interval to %3?</source>
        <translation>¿Poner la primera salida a las %1, la última a las %2 y el intervalo a %3?</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Error de importación</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Kestrune shows the chosen language when it starts next time.</source>
        <translation>Kestrune mostrará el idioma elegido la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma del escritorio</translation>
    </message>
</context>
</TS>
