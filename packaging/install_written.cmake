# The installed files that name the paths of the install, written straight
# into the install root (DESTDIR included) when it is made, and listed in its
# manifest, so two installs at once never share a file of the build tree:
# the launcher, the menu entry (it names the launcher) and the manual page
# (it names every folder). Run by the install rules after
# install_layout.cmake, with SORABENI_APP_ID and SORABENI_PACKAGING_DIR (the
# build's packaging folder) set.
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(root "$ENV{DESTDIR}${prefix}")
set(LAUNCHER "${prefix}/${SORABENI_LAUNCHER_DIR}/sorabeni")
# The menu entry's Exec line quotes a launcher path with a space or another
# character that Exec lines reserve, by their rules (a backslash, quote,
# dollar or backquote escaped within, every backslash doubled once more, and a
# percent sign doubled).
string(REPLACE "%" "%%" EXEC_LAUNCHER "${LAUNCHER}")
if(EXEC_LAUNCHER MATCHES "[ \t\n\"'\\\\<>~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" EXEC_LAUNCHER "${EXEC_LAUNCHER}")
  string(REPLACE "\\" "\\\\" EXEC_LAUNCHER "${EXEC_LAUNCHER}")
  set(EXEC_LAUNCHER "\"${EXEC_LAUNCHER}\"")
endif()
set(PROGRAM_DIR "${SORABENI_PROGRAM_DIR}")
set(DATA_DIR "${SORABENI_DATA_DIR}")

function(write_installed template path mode)
  if(NOT mode STREQUAL "unlisted")
    message(STATUS "Installing: ${path}")
  endif()
  configure_file(${template} ${path} @ONLY)
  if(mode STREQUAL "program")
    file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endfunction()

# The launcher finds the prefix from where it lies (one folder below it), so
# a staged root runs as it will once in place; its folders are relative.
write_installed(${CMAKE_CURRENT_LIST_DIR}/sorabeni.in
  "${root}/${SORABENI_LAUNCHER_DIR}/sorabeni" program)
write_installed(${CMAKE_CURRENT_LIST_DIR}/sorabeni.desktop.in
  "${root}/share/applications/${SORABENI_APP_ID}.desktop" data)

# The manual page names the folders by their full paths, compressed as
# Debian wants it (gzip -9n: no name, no time stamp).
set(PROGRAM_DIR "${prefix}/${SORABENI_PROGRAM_DIR}")
set(DATA_DIR "${prefix}/${SORABENI_DATA_DIR}")
set(SHARE_DIR "${prefix}/share")
set(page "${root}/share/man/man6/sorabeni.6")
message(STATUS "Installing: ${page}.gz")
write_installed(${SORABENI_PACKAGING_DIR}/sorabeni.6.in ${page} unlisted)
execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip of ${page} failed")
endif()

list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${root}/${SORABENI_LAUNCHER_DIR}/sorabeni"
  "${root}/share/applications/${SORABENI_APP_ID}.desktop" "${page}.gz")
