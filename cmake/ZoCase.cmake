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

# Unity build of the libraries: their sources are compiled eight at a time
# as one translation unit. No source is kept out: a file's own helpers
# (anonymous namespace, static) carry names no other source of its library
# uses, or sit in a namespace named after the file.
option(ZO_UNITY "Compile the libraries' sources a few at a time (unity build)" ON)

# zo_unite(<target>): <target> is a unity build.
function(zo_unite cible)
  if(ZO_UNITY)
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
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
  target_sources(${cible} PRIVATE ${entete})
  target_include_directories(${cible} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/modeles)
endfunction()

# The unity build's two traps, checked on every build without generating
# code (cmake/syntaxe.sh compiles with -fsyntax-only): <target>_ensemble
# compiles all the library's sources as one translation unit, so two files'
# helpers of the same name clash whichever batches they fall in;
# <target>_seul compiles each source alone, without precompiled headers, so
# an #include a source forgets but a neighbour in its batch supplies shows.
# `cmake --build build --target verification` runs them alone.
option(ZO_VERIFIE "Check the libraries' sources alone and all together" ON)
if(ZO_VERIFIE AND NOT TARGET verification)
  add_custom_target(verification)
endif()

function(zo_verifie cible)
  if(NOT ZO_VERIFIE)
    return()
  endif()
  get_target_property(sources ${cible} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/cmake/vide\\.cpp$")
  if(NOT sources)
    return()
  endif()
  foreach(forme ensemble seul)
    add_library(${cible}_${forme} OBJECT ${sources})
    target_link_libraries(${cible}_${forme} PRIVATE ${cible})
    set_target_properties(${cible}_${forme} PROPERTIES AUTOMOC OFF AUTORCC OFF OPTIMIZE_DEPENDENCIES ON
                          CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/syntaxe.sh)
    add_dependencies(verification ${cible}_${forme})
  endforeach()
  set_target_properties(${cible}_ensemble PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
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
  zo_unite(${exe}_core)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/modeles)
    zo_modeles(${exe}_core ${CMAKE_CURRENT_SOURCE_DIR}/modeles zo::${dir}::modeles)
  endif()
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
  # A precompiled header serves only sources built with the same Qt modules.
  if(ZT_LIBS MATCHES "(^|;)(zoui|[a-z_]+_ui)(;|$)")
    zo_entetes(${name} zoui)
  else()
    zo_entetes(${name} zocore)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZO_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures;ZO_BIN=${CMAKE_BINARY_DIR}/bin;ZO_DRIVER=${CMAKE_BINARY_DIR}/tests/driver/driver"
    LABELS "${ZT_LABELS}"
    TIMEOUT 600)
  zo_cout_test(${name} "${ZT_LABELS}")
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
