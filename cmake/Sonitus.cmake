# One library per source folder: every .cpp in the folder (and its subfolders, except
# those that are libraries of their own) belongs to it. New files need no CMake edit.
function(sonitus_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  # src/platform/base is a library of its own; WinMain.cpp is the executable's.
  if(NOT dir STREQUAL "src/platform/base")
    list(FILTER srcs EXCLUDE REGEX "/src/platform/base/")
    list(FILTER hdrs EXCLUDE REGEX "/src/platform/base/")
  endif()
  list(FILTER srcs EXCLUDE REGEX "/WinMain\\.cpp$")
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    # moc does not notice a header added after its first run: a changed header list
    # removes its stamp, so that it runs again.
    string(SHA1 hdr_hash "${hdrs}")
    if(NOT hdr_hash STREQUAL "${SONITUS_HEADERS_${name}}")
      file(REMOVE ${CMAKE_BINARY_DIR}/${name}_autogen/timestamp)
      set(SONITUS_HEADERS_${name} "${hdr_hash}" CACHE INTERNAL "")
    endif()
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  set(SONITUS_LINK_SCOPE_${name} ${scope} PARENT_SCOPE)
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/${dir})
  if(ARGN)
    target_link_libraries(${name} ${scope} ${ARGN})
  endif()
endfunction()

# The program folder's contents: data/ is copied beside the executable; the language
# table is assembled from its fragments with the checksum row computed; the help
# documents are written into Help/.
function(sonitus_program_data)
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data/*)
  list(FILTER data_files EXCLUDE REGEX "^lng/")
  set(outputs)
  foreach(f IN LISTS data_files)
    add_custom_command(OUTPUT ${SONITUS_BIN_DIR}/${f}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/${f} ${SONITUS_BIN_DIR}/${f}
      DEPENDS ${CMAKE_SOURCE_DIR}/data/${f} VERBATIM)
    list(APPEND outputs ${SONITUS_BIN_DIR}/${f})
  endforeach()
  # The language table: _header.csv, then every module's fragment, then the checksum row.
  add_library(sonitus_lngassembler STATIC ${CMAKE_SOURCE_DIR}/tools/lngtool/LngAssembler.cpp)
  target_include_directories(sonitus_lngassembler PUBLIC ${CMAKE_SOURCE_DIR}/tools/lngtool)
  target_link_libraries(sonitus_lngassembler PUBLIC sonitus_base)
  add_executable(lngtool ${CMAKE_SOURCE_DIR}/tools/lngtool/lngtool.cpp)
  target_link_libraries(lngtool PRIVATE sonitus_lngassembler)
  set_target_properties(lngtool PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  file(GLOB lng_fragments CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/lng/*.csv)
  add_custom_command(OUTPUT ${SONITUS_BIN_DIR}/Language.lng
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:lngtool> assemble ${SONITUS_BIN_DIR}/Language.lng ${lng_fragments}
    DEPENDS lngtool ${lng_fragments} VERBATIM)
  list(APPEND outputs ${SONITUS_BIN_DIR}/Language.lng)
  # The help documents (manual and introduction, German and French) from the texts in the tool.
  add_executable(helpdocs ${CMAKE_SOURCE_DIR}/tools/helpdocs/helpdocs.cpp)
  target_link_libraries(helpdocs PRIVATE sonitus_base ${HPDF_LIBRARY})
  target_include_directories(helpdocs PRIVATE ${HPDF_INCLUDE_DIR})
  set_target_properties(helpdocs PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  set(help_docs Sonitus_Manual.pdf Sonitus_Manual_fr.pdf Sonitus_Introduction.pdf Sonitus_Introduction_fr.pdf)
  list(TRANSFORM help_docs PREPEND ${SONITUS_BIN_DIR}/Help/)
  add_custom_command(OUTPUT ${help_docs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SONITUS_BIN_DIR}/Help
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:helpdocs> ${SONITUS_BIN_DIR}/Help
    DEPENDS helpdocs ${CMAKE_SOURCE_DIR}/tools/helpdocs/HelpTexts.h VERBATIM)
  list(APPEND outputs ${help_docs})
  add_custom_target(sonitus_data ALL DEPENDS ${outputs})
  add_dependencies(sonitus sonitus_data)
endfunction()
