# The folders of an install, chosen when it is made, by its prefix
# (cmake --install --prefix, make install PREFIX=, the package's /usr), as
# paths below it:
#  - a system prefix, /usr (the Debian package's) or /usr/local, takes
#    Debian's places for a game: the launcher in PREFIX/games, which every
#    user's PATH holds there, the programs it starts in
#    PREFIX/lib/games/sorabeni, the content and the help pages in
#    PREFIX/share/games/sorabeni;
#  - any other prefix, such as a user's own ~/.local or /opt/sorabeni, keeps
#    PREFIX/bin for the launcher (where a user's PATH looks),
#    PREFIX/libexec/sorabeni and PREFIX/share/sorabeni.
# The menu entry, icons, software-centre entry, manual page and documents go
# below PREFIX/share in both.
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/*$")
  set(SORABENI_LAUNCHER_DIR games)
  set(SORABENI_PROGRAM_DIR lib/games/sorabeni)
  set(SORABENI_DATA_DIR share/games/sorabeni)
else()
  set(SORABENI_LAUNCHER_DIR bin)
  set(SORABENI_PROGRAM_DIR libexec/sorabeni)
  set(SORABENI_DATA_DIR share/sorabeni)
endif()
