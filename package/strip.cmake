# Run by CPack on the files it is about to pack: the programs lose their
# symbols and the compiler's notes (.comment, .note), as dh_strip strips them.
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
if(NOT programs)
    message(FATAL_ERROR "no programs in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin to strip")
endif()
execute_process(COMMAND ${CPACK_QUIL_STRIP} --remove-section=.comment --remove-section=.note ${programs}
                COMMAND_ERROR_IS_FATAL ANY)
