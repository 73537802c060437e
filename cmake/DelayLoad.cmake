# Libraries the program needs only for some actions (the folder chooser, opening an address,
# starting the installers) are loaded at their first call instead of at the start: under Wine,
# shell32 and ole32 bring about 2 MiB of further libraries into the process.
#
# kelvo_delay_load(<out-variable> <dll names>...) sets <out-variable> to what to link instead of
# the plain import libraries.
function(kelvo_delay_load out)
  if(MSVC)
    set(options)
    foreach(dll ${ARGN})
      list(APPEND options ${dll} "-DELAYLOAD:${dll}.dll")
    endforeach()
    set(${out} ${options} delayimp PARENT_SCOPE)
    return()
  endif()
  # mingw-w64: a delay-import library made by dlltool from every name the plain one imports.
  set(folder ${CMAKE_BINARY_DIR}/delay-load)
  file(MAKE_DIRECTORY ${folder})
  set(libraries)
  foreach(dll ${ARGN})
    find_library(KELVO_IMPORT_${dll} ${dll} REQUIRED)
    set(library ${folder}/lib${dll}-delay.a)
    if(NOT EXISTS ${library})
      execute_process(COMMAND ${CMAKE_NM} ${KELVO_IMPORT_${dll}} OUTPUT_VARIABLE symbols
                      COMMAND_ERROR_IS_FATAL ANY)
      string(REGEX MATCHALL " I __imp__[^\n]+" imports "${symbols}")
      list(TRANSFORM imports REPLACE " I __imp__" "")
      list(REMOVE_DUPLICATES imports)
      list(JOIN imports "\n" names)
      file(WRITE ${folder}/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${names}\n")
      execute_process(COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${folder}/${dll}.def
                              --dllname ${dll}.dll --output-delaylib ${library}
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(APPEND libraries ${library})
  endforeach()
  set(${out} ${libraries} delayimp PARENT_SCOPE)
endfunction()
