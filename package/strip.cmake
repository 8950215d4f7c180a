# Run by CPack on the files it is about to pack: the programs lose their
# symbols and the compiler's notes (.comment, .note), and the modules what
# they need not keep to be loaded, as dh_strip strips them.
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
file(GLOB_RECURSE modules ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib*/quil/*.so)
if(NOT programs OR NOT modules)
    message(FATAL_ERROR "no programs or modules in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr to strip")
endif()
execute_process(COMMAND ${CPACK_QUIL_STRIP} --remove-section=.comment --remove-section=.note ${programs}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CPACK_QUIL_STRIP} --strip-unneeded --remove-section=.comment
                        --remove-section=.note ${modules}
                COMMAND_ERROR_IS_FATAL ANY)
