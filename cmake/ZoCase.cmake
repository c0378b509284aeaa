# Helpers shared by every program of the suite.

# Precompiled headers, off by default: GCC reads the whole precompiled
# header (some 150 MB for zocore's set, 250 MB for zoui's) for every source
# that uses it, even an empty moc file, so most of a cold build went to the
# kernel; without them a full cold build costs about half the CPU time.
# With ZO_PCH=ON the Qt headers most sources include are precompiled once per
# layer: zocore's set (QtCore/QtGui) serves every headless core and the tests
# of cores, zoui's set (QtWidgets too) every form library, program and test of
# forms. GCC takes a precompiled header only where the Qt modules' macros
# (QT_WIDGETS_LIB...) it was made with are defined alike.
option(ZO_PCH "Precompile the common Qt headers once per layer" OFF)
set(ZO_ENTETES_COEUR
    <algorithm> <array> <functional> <memory> <optional> <vector>
    <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QSet> <QString>
    <QStringList> <QFont> <QFontMetricsF> <QImage> <QPainter> <QPixmap>)
set(ZO_ENTETES_UI ${ZO_ENTETES_COEUR}
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QLabel> <QLineEdit> <QListWidget>
    <QMainWindow> <QMenuBar> <QPushButton> <QRadioButton> <QWidget>)

# zo_entetes(<target> <zocore|zoui>): <target> builds with the precompiled
# headers of that layer, made once by zocore or zoui.
function(zo_entetes cible couche)
  if(NOT ZO_PCH)
    return()
  endif()
  if(cible STREQUAL couche)
    if(couche STREQUAL "zocore")
      target_precompile_headers(${cible} PRIVATE ${ZO_ENTETES_COEUR})
    else()
      target_precompile_headers(${cible} PRIVATE ${ZO_ENTETES_UI})
    endif()
  else()
    target_precompile_headers(${cible} REUSE_FROM ${couche})
  endif()
endfunction()

# Unity build: each library's sources (and the driver's) are compiled as
# one translation unit, which parses the Qt headers once per library rather
# than once per source. No source is kept out: a file's own helpers
# (anonymous namespace, static) carry names no other source of its library
# uses, or sit in a namespace named after the file. As every source of a
# library meets every other in every build, a clash shows at once, whatever
# the files added or removed (zocore's batches keep the rule too: a file
# added moves the others from batch to batch). -DZO_UNITY=OFF compiles each source alone,
# quicker to rebuild after editing one file.
option(ZO_UNITY "Compile each library's sources as one translation unit (unity build)" ON)

# Sources per unity batch: 0 compiles a whole library as one translation
# unit; N cuts it into translation units of N sources (in file order). A
# batch parses its Qt headers again (2-4 s of CPU), so the program libraries
# stay whole; zocore, whose sources are edited most and which the driver and
# every test link, is cut into batches of 5: editing one of its sources cost
# 15-22 s of CPU to rebuild the driver as one unit, 4-8 s in batches of 5
# (batches of 8: 7-9 s), for 14-20 s more in a cold build, which the moc
# files compiled inside their sources and the test support made one unit
# more than pay back.
set(ZO_UNITY_LOT 0 CACHE STRING "Sources per unity batch of a program's libraries and the driver (0: one for all)")
set(ZO_UNITY_LOT_ZOCORE 5 CACHE STRING "Sources per unity batch of zocore (0: one for all)")

# zo_unite(<target> [<batch size>]): <target> is a unity build, in batches
# of ZO_UNITY_LOT sources unless a size is given, and each of its sources
# can be checked alone (zo_verifie).
function(zo_unite cible)
  set(lot ${ZO_UNITY_LOT})
  if(ARGC GREATER 1)
    set(lot ${ARGV1})
  endif()
  if(ZO_UNITY)
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${lot})
  endif()
  zo_verifie(${cible})
endfunction()

# Text templates: the fixed text a program generates (Visual Basic code, PHP
# pages...) is kept as text, in <dir>/modeles/*.txt, one file named after
# what it produces, and turned at build time by zo_generemodeles (the source
# is cmake/generemodeles.cpp) into the header modeles_<dir>.h, where each
# template is a QStringView constant zo::<dir>::modeles::<file>::<name>.
# In a template file:
#   - the lines before the first "@@ " line describe the file;
#   - "@@ <name>" starts the template <name>, which runs to the next "@@ "
#     line: every line of it is output as it stands, its empty lines and
#     trailing blanks included;
#   - {{placeholder}} is filled by the C++ code through zo::lignesModele()
#     (common/modeletexte.h); a placeholder alone on its line stands for
#     lines (a sub-template filled in a loop by the code, or none), each
#     indented as the placeholder is.
# The code keeps the loops and conditions, the templates only the text.
# zo_program picks up <dir>/modeles by itself.
# zo_modeles(<target> <folder> <namespace>): <target> compiles with the
# header made from <folder>/*.txt, in <namespace>.
function(zo_modeles cible dossier espace)
  if(NOT TARGET zo_generemodeles)
    add_executable(zo_generemodeles ${CMAKE_SOURCE_DIR}/cmake/generemodeles.cpp)
    set_target_properties(zo_generemodeles PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/outils)
  endif()
  string(REPLACE "::" "_" nom ${espace})
  set(entete ${CMAKE_CURRENT_BINARY_DIR}/modeles/${nom}.h)
  file(GLOB modeles CONFIGURE_DEPENDS ${dossier}/*.txt)
  add_custom_command(
    OUTPUT ${entete}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/modeles
    COMMAND zo_generemodeles ${espace} ${entete} ${modeles}
    DEPENDS zo_generemodeles ${modeles}
    COMMENT "Turning the templates of ${dossier} into ${nom}.h"
    VERBATIM)
  # The header is made by a target of its own, which the library and its
  # checks (zo_verifie) wait for.
  add_custom_target(${cible}_modeles DEPENDS ${entete})
  add_dependencies(${cible} ${cible}_modeles)
  target_include_directories(${cible} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/modeles)
endfunction()

# The unity build's other trap: a source that forgets an #include another
# source of its library supplies. <target>_seul compiles each source alone
# without generating code (cmake/syntaxe.sh adds -fsyntax-only); the target
# `verification` runs all of them: `cmake --build build --target
# verification`. Each source parses its Qt headers again, some 1,000 CPU
# seconds in all, so the default build leaves it out; the test
# tst_inclusions checks the same rule in seconds from the include lines
# (tests/inclusions).
add_custom_target(verification)

function(zo_verifie cible)
  # The include check (tests/inclusions) reads which library may include
  # which from these targets.
  set_property(GLOBAL APPEND PROPERTY ZO_BIBLIOTHEQUES ${cible})
  get_target_property(sources ${cible} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/cmake/vide\\.cpp$")
  if(NOT sources)
    return()
  endif()
  get_target_property(liens ${cible} LINK_LIBRARIES)
  get_target_property(dossiers ${cible} INCLUDE_DIRECTORIES)
  add_library(${cible}_seul OBJECT EXCLUDE_FROM_ALL ${sources})
  if(liens)
    target_link_libraries(${cible}_seul PRIVATE ${liens})
  endif()
  if(dossiers)
    target_include_directories(${cible}_seul PRIVATE ${dossiers})
  endif()
  if(TARGET ${cible}_modeles)
    add_dependencies(${cible}_seul ${cible}_modeles)
  endif()
  # A form's source includes the moc file of its class (moc_<file>.cpp), made
  # by the library's AUTOMOC.
  get_target_property(automoc ${cible} AUTOMOC)
  if(automoc)
    get_target_property(dossier_binaire ${cible} BINARY_DIR)
    target_include_directories(${cible}_seul PRIVATE ${dossier_binaire}/${cible}_autogen/include)
    add_dependencies(${cible}_seul ${cible}_autogen)
  endif()
  set_target_properties(${cible}_seul PROPERTIES AUTOMOC OFF AUTORCC OFF
                        CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/syntaxe.sh)
  add_dependencies(verification ${cible}_seul)
endfunction()

# zo_program(<dir> <executable> [CORE_LIBS ...] [UI_LIBS ...])
#   builds <dir>/core/*.cpp into <executable>_core (QtCore/QtGui only),
#   <dir>/ui/*.cpp into <executable>_ui (forms), and <dir>/main.cpp into the
#   executable; <dir>/modeles/*.txt are its core's text templates (zo_modeles).
#   New files dropped into core/, ui/ or modeles/ are picked up on the next
#   configure without editing any CMake file.
function(zo_program dir exe)
  cmake_parse_arguments(ZP "" "" "CORE_LIBS;UI_LIBS" ${ARGN})
  file(GLOB core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/core/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/core/*.h)
  file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc)
  add_library(${exe}_core STATIC ${core_sources} ${CMAKE_SOURCE_DIR}/cmake/vide.cpp)
  target_include_directories(${exe}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/core)
  target_link_libraries(${exe}_core PUBLIC zocore ${ZP_CORE_LIBS})
  zo_entetes(${exe}_core zocore)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/modeles)
    zo_modeles(${exe}_core ${CMAKE_CURRENT_SOURCE_DIR}/modeles zo::${dir}::modeles)
  endif()
  zo_unite(${exe}_core)
  add_library(${exe}_ui STATIC ${ui_sources} ${CMAKE_SOURCE_DIR}/cmake/vide.cpp)
  target_include_directories(${exe}_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/ui)
  target_link_libraries(${exe}_ui PUBLIC ${exe}_core zoui ${ZP_UI_LIBS})
  zo_entetes(${exe}_ui zoui)
  zo_unite(${exe}_ui)
  add_executable(${exe} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${exe} PRIVATE ${exe}_ui)
  zo_entetes(${exe} zoui)
endfunction()

# zo_test(<name> SOURCES ... LIBS ... [LABELS ...]): one Qt Test executable
# registered with CTest, run under the offscreen platform. LABELS sorts it
# for `ctest -L`: unit (the default: in-process, seconds), server (starts a
# database, PHP or X server), browser (drives Chromium), fuzz.
function(zo_test name)
  cmake_parse_arguments(ZT "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ZT_LABELS)
    set(ZT_LABELS unit)
  endif()
  # Every test program starts with the scripted platform installed: the
  # object of zoplateformeessais (tests/CMakeLists.txt), compiled once.
  add_executable(${name} ${ZT_SOURCES})
  target_link_libraries(${name} PRIVATE zoplateformeessais Qt6::Test zotestsupport ${ZT_LIBS})
  # A test's own code is compiled without optimisation: it calls the
  # libraries (built at the build type's level) and would gain nothing at
  # run time, while optimising the long test functions the QTest macros
  # expand to cost a third of the build.
  target_compile_options(${name} PRIVATE -O0)
  zo_moc_sources(${name} ${ZT_SOURCES})
  # A precompiled header serves only sources built with the same Qt modules.
  if(ZT_LIBS MATCHES "(^|;)(zoui|[a-z_]+_ui)(;|$)")
    zo_entetes(${name} zoui)
  else()
    zo_entetes(${name} zocore)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  # QtTest aborts a test function after five minutes of its own; on a busy
  # machine a browser or sqlmap scenario may need longer, so the limit is
  # CTest's, the one the whole test program runs under.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=600000;QT_QPA_PLATFORM=offscreen;ZO_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures;ZO_BIN=${CMAKE_BINARY_DIR}/bin;ZO_DRIVER=${CMAKE_BINARY_DIR}/tests/driver/driver"
    LABELS "${ZT_LABELS}"
    TIMEOUT 600)
  zo_cout_test(${name} "${ZT_LABELS}")
endfunction()

# zo_moc_sources(<target> <source>...): a test declares its classes in its
# sources, each ending with #include "<source>.moc". moc is run on each
# source alone (it writes an empty file for one with no Q_OBJECT), instead
# of AUTOMOC, whose per-target scanning process cost more than the compile
# of most tests' moc files.
function(zo_moc_sources cible)
  set_target_properties(${cible} PROPERTIES AUTOMOC OFF)
  set(dossier ${CMAKE_CURRENT_BINARY_DIR}/${cible}_moc)
  file(MAKE_DIRECTORY ${dossier})
  set(definitions "$<TARGET_PROPERTY:${cible},COMPILE_DEFINITIONS>")
  foreach(source ${ARGN})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(chemin ${source} ABSOLUTE)
    get_filename_component(base ${source} NAME_WE)
    add_custom_command(
      OUTPUT ${dossier}/${base}.moc
      COMMAND Qt6::moc -nw "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>" ${chemin} -o ${dossier}/${base}.moc
      DEPENDS ${chemin} Qt6::moc
      COMMAND_EXPAND_LISTS VERBATIM)
    target_sources(${cible} PRIVATE ${dossier}/${base}.moc)
  endforeach()
  target_include_directories(${cible} PRIVATE ${dossier})
endfunction()

# zo_cout_test(<test> <labels>): the long kinds start first in a parallel
# run, before CTest has timings of its own.
function(zo_cout_test name labels)
  if(labels MATCHES "fuzz|browser")
    set_tests_properties(${name} PROPERTIES COST 1000)
  elseif(labels MATCHES "server")
    set_tests_properties(${name} PROPERTIES COST 100)
  endif()
endfunction()
