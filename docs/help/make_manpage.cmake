# Writes the manual page sorabeni.6 from sorabeni.6.in beside this file: the
# facts of facts.txt (the ones the help pages and the README state), the
# package description (packaging/description.txt) and the date of the
# version's changelog entry are filled in, made safe for roff. The folders
# of the install stay as @LAUNCHER@, @PROGRAM_DIR@, @DATA_DIR@ and
# @SHARE_DIR@: the install puts its own paths there
# (packaging/install_written.cmake).
# Usage: cmake -DOUT=FILE -DVERSION=X.Y -DAPP_ID=ID -P make_manpage.cmake
cmake_minimum_required(VERSION 3.25)
set(SRC ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(PKG ${SRC}/../../packaging ABSOLUTE)
include(${SRC}/facts.cmake)
include(${PKG}/changelog.cmake)
read_facts()
read_changelog()

# A text as roff prints it: backslashes and minus signs escaped, and a
# line that would start with a control character guarded.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(name IN LISTS FACT_NAMES)
  roff_text("${FACT_${name}}" FACT_${name})
endforeach()
foreach(name LAUNCHER PROGRAM_DIR DATA_DIR SHARE_DIR)
  set(FACT_${name} "@${name}@")
endforeach()
set(FACT_APP_ID "${APP_ID}")
list(GET CHANGELOG_DATES 0 FACT_DATE)

file(READ ${PKG}/description.txt description)
string(STRIP "${description}" description)
string(REGEX REPLACE "\n\n+" "\n.PP\n" description "${description}")
string(REPLACE "\\" "\\e" description "${description}")
string(REGEX REPLACE "(^|\n)(['])" "\\1\\\\&\\2" description "${description}")
set(FACT_DESCRIPTION "${description}")

file(READ ${SRC}/sorabeni.6.in page)
fill_facts("${page}" sorabeni.6.in page)
file(WRITE ${OUT} "${page}")
