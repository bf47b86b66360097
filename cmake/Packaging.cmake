# A Debian package of the installed layout: `cpack -G DEB` in the build tree.
set(CPACK_PACKAGE_NAME kestrune)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_CONTACT "Kestrune developers <kestrune@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Builds one long sound file that speaks a timed start schedule")
set(CPACK_PACKAGE_DESCRIPTION "Kestrune builds one long WAV or MP3 file in which every scheduled message \
(voice recordings and spoken clock times) sounds at its exact moment at every \
start of an interval-start event, aligned on a whole minute.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The dependencies are read off the binaries (the encoder library brings
# libmp3lame0); debugging symbols stay in the build tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Speech: libflite1 and libespeak-ng1 come from the binaries; the voices'
# data does not, nor do Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "espeak-ng-data, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "alsa-utils, xdg-utils")
include(CPack)
