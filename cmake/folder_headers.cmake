# The layers hold because each library offers its headers through an include root of its own: a
# folder in the build tree that holds the library's folder's headers under their usual path
# ("state/air_state.h") and nothing else. A target sees its own root and the roots of the libraries
# it links, so including a header of a layer it does not link fails to build.
#
# The root links each header of the folder rather than the folder itself: a link to ui/ would show
# ui/qt/'s headers as well. The glob is checked at every build, so a header added, moved or removed
# shows in the roots without a fresh configure.
function(hygrodex_folder_headers target)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "." root_name ${folder})
  set(root ${CMAKE_BINARY_DIR}/include_roots/${root_name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    cmake_path(GET header FILENAME name)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
