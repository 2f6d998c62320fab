# What the program's targets need of Qt beyond linking it.

# A static Qt links its plugins into the program: the platform's own and its
# styles, and for tests and benchmarks also the offscreen platform (unless
# NO_OFFSCREEN is given). A shared Qt loads them itself.
function(deckedit_link_qt_plugins target)
  get_target_property(qt_type Qt6::Core TYPE)
  if(NOT qt_type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  set(plugins)
  foreach(plugin QWindowsIntegrationPlugin QWindowsVistaStylePlugin QOffscreenIntegrationPlugin)
    if(TARGET Qt6::${plugin})
      list(APPEND plugins Qt6::${plugin})
    endif()
  endforeach()
  if(ARGN STREQUAL "NO_OFFSCREEN")
    list(REMOVE_ITEM plugins Qt6::QOffscreenIntegrationPlugin)
  endif()
  qt_import_plugins(${target} INCLUDE ${plugins})
endfunction()

# On X11 an empty window title is cleared on the window itself through xcb,
# where Qt would show the program's name. Defines DECKEDIT_HAVE_XCB where
# the library and its header are found and links xcb into the target;
# HEADER_ONLY takes the header alone, for code that finds xcb's functions in
# the libxcb Qt's X11 platform has loaded. DECKEDIT_XCB_FOUND says whether
# they were found.
function(deckedit_use_xcb target)
  set(DECKEDIT_XCB_FOUND OFF PARENT_SCOPE)
  if(NOT UNIX OR APPLE)
    return()
  endif()
  find_library(XCB_LIBRARY xcb)
  find_path(XCB_INCLUDE_DIR xcb/xcb.h)
  if(XCB_LIBRARY AND XCB_INCLUDE_DIR)
    target_compile_definitions(${target} PRIVATE DECKEDIT_HAVE_XCB)
    target_include_directories(${target} PRIVATE ${XCB_INCLUDE_DIR})
    if(NOT ARGN STREQUAL "HEADER_ONLY")
      target_link_libraries(${target} PRIVATE ${XCB_LIBRARY})
    endif()
    set(DECKEDIT_XCB_FOUND ON PARENT_SCOPE)
  endif()
endfunction()
