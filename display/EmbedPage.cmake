# Puts the start clock's page, its style and scripts into one HTML text and
# writes it as a C++ source, so the program serves it without any file.
# cmake -DSOURCE_DIR=... -DOUTPUT=... -P EmbedPage.cmake
file(READ ${SOURCE_DIR}/StartClock.html page)
file(READ ${SOURCE_DIR}/StartClock.css style)
file(READ ${SOURCE_DIR}/ClockLogic.js logic)
file(READ ${SOURCE_DIR}/PageWords.js words)
file(READ ${SOURCE_DIR}/StartClock.js script)
string(REPLACE "/*@STYLE@*/" "${style}" page "${page}")
string(REPLACE "/*@CLOCK_LOGIC@*/" "${logic}" page "${page}")
string(REPLACE "/*@WORDS@*/" "${words}" page "${page}")
string(REPLACE "/*@SCRIPT@*/" "${script}" page "${page}")
set(delimiter "KESTRUNE_PAGE")
string(FIND "${page}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "The page holds the raw string's delimiter )${delimiter}\"")
endif()
file(WRITE ${OUTPUT}.tmp
  "// Made from display/page by EmbedPage.cmake; edit those files instead.\n"
  "#include \"display/DisplayServer.h\"\n\n"
  "const std::string& StartClockPage()\n{\n"
  "    static const std::string page = R\"${delimiter}(${page})${delimiter}\";\n"
  "    return page;\n}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
