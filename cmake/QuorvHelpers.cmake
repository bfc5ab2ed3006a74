# The units of one folder compile together, sixteen at a time (a unity build): the headers and
# the templates they instantiate are read once per group instead of once per unit. Names local
# to a unit (anonymous namespaces) stay unique within its folder for this.
set(QUORV_UNITY_SIZE 16)
function(quorv_unity_groups target sources)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(_source IN LISTS sources)
    if(NOT _source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(_folder ${_source} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${_folder}" _key)
    if(NOT DEFINED _count_${_key})
      set(_count_${_key} 0)
    endif()
    math(EXPR _group "${_count_${_key}} / ${QUORV_UNITY_SIZE}")
    math(EXPR _count_${_key} "${_count_${_key}} + 1")
    set_source_files_properties(${_source} PROPERTIES UNITY_GROUP ${_key}_${_group})
  endforeach()
endfunction()

# One static library per subsystem folder: every .cpp/.h/.ui in the folder and in the
# subfolders named by FOLDERS.
function(quorv_add_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "LIBS;EXCLUDE;FOLDERS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(_folder IN LISTS ARG_FOLDERS)
    file(GLOB _found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${_folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${_folder}/*.h)
    list(APPEND _sources ${_found})
  endforeach()
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(FILTER _sources EXCLUDE REGEX "/${_ex}$")
  endforeach()
  if(_sources)
    add_library(${name} STATIC ${_sources})
    set_property(GLOBAL APPEND PROPERTY QUORV_PRECOMPILED_TARGETS ${name})
    if(NOT ARG_NO_UNITY)
      quorv_unity_groups(${name} "${_sources}")
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    # A subsystem with nothing built yet still takes part in the link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# One QtTest class per test, registered with CTest and run headless. The tests of a folder are
# built into that folder's test program (quorv_test_target gives its name), which runs the test
# its first argument names: each test still runs alone in its own process. The program links
# every library any of its tests names.
function(quorv_test_target out)
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(${out} tests_${_folder} PARENT_SCOPE)
endfunction()

# A test's own meta-object code (its "tst_<name>.moc"), made by moc from the test file alone: a
# test class needs nothing of the headers the file includes, and moc reading them all (the
# program's, Qt's and the standard library's) took seconds a test. The file's own namespace
# (QUORV_TEST_UNIT, tests/common/testenv.h) is no part of the test's name: the generated code is
# included inside it. The command makes its folder itself: Ninja makes an output's folder, the
# Makefile generators do not.
function(quorv_test_moc target source)
  get_filename_component(_name ${source} NAME_WE)
  if(_name MATCHES "^tst_")
    set(_folder ${CMAKE_CURRENT_BINARY_DIR}/moc)
    set(_moc ${_folder}/${_name}.moc)
    get_filename_component(_source ${source} ABSOLUTE)
    add_custom_command(OUTPUT ${_moc} COMMAND ${CMAKE_COMMAND} -E make_directory ${_folder}
                       COMMAND Qt6::moc -DQUORV_TEST_UNIT= -o ${_moc} ${_source}
                       DEPENDS ${_source} VERBATIM)
    target_sources(${target} PRIVATE ${_moc})
  endif()
endfunction()

function(quorv_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${name}.cpp)
  endif()
  quorv_test_target(_target)
  if(NOT TARGET ${_target})
    add_executable(${_target} ${CMAKE_SOURCE_DIR}/tests/common/testmain.cpp)
    target_link_libraries(${_target} PRIVATE Qt6::Test quorv_testcommon)
    # A test program starts once per test. Linked position-dependent, its addresses are fixed at
    # link time: the millions of pointers in the sanitizers' data need no relocation at each
    # start (half a second and 80 MB of memory a start under the sanitizers).
    target_link_options(${_target} PRIVATE -no-pie)
    # Sixteen tests compile as one unit: the fixtures' headers and the templates they use are read
    # and generated once per group instead of once per test. Each test file keeps its names in a
    # namespace of its own, QUORV_TEST_UNIT (tests/common/testenv.h).
    set_target_properties(${_target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16
                          UNITY_BUILD_UNIQUE_ID QUORV_TEST_UNIT)
    target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/moc)
    # Included into a unity unit, a test file is no longer the main file, and GCC takes its
    # anonymous-namespace types for ones other units could see; none can.
    target_compile_options(${_target} PRIVATE -Wno-subobject-linkage)
    # Its tests' meta-object code comes from quorv_test_moc; the headers it needs moc'ed are in
    # the libraries it links.
    set_target_properties(${_target} PROPERTIES AUTOMOC OFF)
    set_property(GLOBAL APPEND PROPERTY QUORV_PRECOMPILED_TARGETS ${_target})
    if(QUORV_LIBJPEG)
      target_link_libraries(${_target} PRIVATE -Wl,--push-state,--no-as-needed ${QUORV_LIBJPEG} -Wl,--pop-state)
    endif()
  endif()
  target_sources(${_target} PRIVATE ${ARG_SOURCES})
  foreach(_source IN LISTS ARG_SOURCES)
    quorv_test_moc(${_target} ${_source})
  endforeach()
  target_link_libraries(${_target} PRIVATE ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${_target} ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QUORV_TEST_ENVIRONMENT}" TIMEOUT 300)
endfunction()

# One test's named functions again on each offscreen screen named (tests/screens/<size>.json),
# for behaviour that depends on the screen's size, whatever screen the machine's default is.
function(quorv_add_screen_runs name)
  cmake_parse_arguments(_arg "" "" "SCREENS;FUNCTIONS" ${ARGN})
  quorv_test_target(_target)
  foreach(_screen IN LISTS _arg_SCREENS)
    add_test(NAME ${name}_${_screen} COMMAND ${_target} ${name} ${_arg_FUNCTIONS})
    set_tests_properties(${name}_${_screen} PROPERTIES TIMEOUT 300 ENVIRONMENT
      "${QUORV_TEST_ENVIRONMENT};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/screens/${_screen}.json")
  endforeach()
endfunction()

# The named tests of this folder again, with DejaVu (from the install list) answering every font
# name the forms and tables ask for: a layout or test that relies on one particular face fails
# here, whichever fonts the machine has.
function(quorv_add_font_guard)
  quorv_test_target(_target)
  foreach(_name IN LISTS ARGN)
    add_test(NAME ${_name}_dejavu COMMAND ${_target} ${_name})
    set_tests_properties(${_name}_dejavu PROPERTIES TIMEOUT 300 ENVIRONMENT
      "${QUORV_TEST_ENVIRONMENT};FONTCONFIG_FILE=${CMAKE_SOURCE_DIR}/tests/fonts/dejavu.conf")
  endforeach()
endfunction()

# Every target that target links, directly or through the libraries it links, target included.
function(quorv_link_closure target out)
  set(_seen)
  set(_pending ${target})
  while(_pending)
    list(POP_FRONT _pending _current)
    if(_current IN_LIST _seen OR NOT TARGET ${_current})
      continue()
    endif()
    list(APPEND _seen ${_current})
    get_target_property(_type ${_current} TYPE)
    set(_links)
    get_target_property(_interface ${_current} INTERFACE_LINK_LIBRARIES)
    if(_interface)
      list(APPEND _links ${_interface})
    endif()
    get_target_property(_imported ${_current} IMPORTED)
    if(NOT _imported AND NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_direct ${_current} LINK_LIBRARIES)
      if(_direct)
        list(APPEND _links ${_direct})
      endif()
    endif()
    foreach(_link IN LISTS _links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _link "${_link}")
      list(APPEND _pending ${_link})
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when target links any of the forbidden targets, directly or through
# the libraries it links. Call once every target is defined.
function(quorv_forbid_links target)
  quorv_link_closure(${target} _closure)
  foreach(_forbidden IN LISTS ARGN)
    if(_forbidden IN_LIST _closure)
      message(FATAL_ERROR "${target} must not link ${_forbidden}")
    endif()
  endforeach()
endfunction()

# The Qt headers nearly every unit includes are precompiled once per kind of Qt use (core,
# gui, widgets) and shared by every library and test program of that kind: a precompiled
# header is some 300 MB, too much to keep one per target. A target's kind follows from the Qt
# modules it links, which also decide what cmake/precompiled.h takes in. Call once every
# target is defined.
function(quorv_share_precompiled_headers)
  set(_donor_core Qt6::Core)
  set(_donor_gui Qt6::Gui)
  set(_donor_widgets Qt6::Widgets QCustomPlotQt6::QCustomPlotQt6)
  foreach(_kind core gui widgets)
    add_library(quorv_pch_${_kind} OBJECT ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
    target_link_libraries(quorv_pch_${_kind} PRIVATE ${_donor_${_kind}})
    target_precompile_headers(quorv_pch_${_kind} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
    set_target_properties(quorv_pch_${_kind} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endforeach()
  get_property(_targets GLOBAL PROPERTY QUORV_PRECOMPILED_TARGETS)
  foreach(_target IN LISTS _targets)
    quorv_link_closure(${_target} _closure)
    if(Qt6::Widgets IN_LIST _closure)
      set(_kind widgets)
    elseif(Qt6::Gui IN_LIST _closure)
      set(_kind gui)
    else()
      set(_kind core)
    endif()
    target_precompile_headers(${_target} REUSE_FROM quorv_pch_${_kind})
  endforeach()
endfunction()
