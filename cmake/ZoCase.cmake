# Helpers shared by every program of the suite.
#
# zo_program(<dir> <executable> [CORE_LIBS ...] [UI_LIBS ...])
#   builds <dir>/core/*.cpp into <executable>_core (QtCore/QtGui only),
#   <dir>/ui/*.cpp into <executable>_ui (forms), and <dir>/main.cpp into the
#   executable. New files dropped into core/ or ui/ are picked up on the next
#   configure without editing any CMake file.
function(zo_program dir exe)
  cmake_parse_arguments(ZP "" "" "CORE_LIBS;UI_LIBS" ${ARGN})
  file(GLOB core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/core/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/core/*.h)
  file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc)
  add_library(${exe}_core STATIC ${core_sources} ${CMAKE_SOURCE_DIR}/cmake/vide.cpp)
  target_include_directories(${exe}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/core)
  target_link_libraries(${exe}_core PUBLIC zocore ${ZP_CORE_LIBS})
  add_library(${exe}_ui STATIC ${ui_sources} ${CMAKE_SOURCE_DIR}/cmake/vide.cpp)
  target_include_directories(${exe}_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/ui)
  target_link_libraries(${exe}_ui PUBLIC ${exe}_core zoui ${ZP_UI_LIBS})
  add_executable(${exe} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${exe} PRIVATE ${exe}_ui)
endfunction()

# zo_test(<name> SOURCES ... LIBS ...): one Qt Test executable registered with
# CTest, run under the offscreen platform.
function(zo_test name)
  cmake_parse_arguments(ZT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ZT_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test zotestsupport ${ZT_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZO_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures;ZO_BIN=${CMAKE_BINARY_DIR}/bin;ZO_DRIVER=${CMAKE_BINARY_DIR}/tests/driver/driver"
    TIMEOUT 600)
endfunction()
