# Install step: writes the menu entry from SORABENI_ENTRY_IN into the install
# root (DESTDIR included) and lists it in the manifest. Its Exec line names
# the launcher by its installed path; a path with a space or another character
# that Exec lines reserve is quoted by their rules (a backslash, quote, dollar
# or backquote escaped within, every backslash doubled once more, and a
# percent sign doubled).
set(launcher "${CMAKE_INSTALL_PREFIX}/${SORABENI_BINDIR}/sorabeni")
string(REPLACE "%" "%%" LAUNCHER "${launcher}")
if(LAUNCHER MATCHES "[ \t\n\"'\\\\<>~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" LAUNCHER "${LAUNCHER}")
  string(REPLACE "\\" "\\\\" LAUNCHER "${LAUNCHER}")
  set(LAUNCHER "\"${LAUNCHER}\"")
endif()
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${SORABENI_DATADIR}/applications/sorabeni.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${SORABENI_ENTRY_IN}" "${entry}" @ONLY)
file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
