# The translations: lrelease turns each translations/*.ts into a .qm in the data folder beside the built
# program, and the install step puts them under share/tessarine/translations.
find_program(TESSARINE_LRELEASE lrelease HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin
             REQUIRED)

# tessarine_translations(TARGET FOLDER TS_FILES... [OPTIONS lrelease options...]): a target that writes
# FOLDER/NAME.qm for each NAME.ts; the .qm files' paths in ${TARGET}_outputs.
function(tessarine_translations target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "OPTIONS")
    set(outputs)
    foreach(ts ${arg_UNPARSED_ARGUMENTS})
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${folder}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${TESSARINE_LRELEASE} -silent ${arg_OPTIONS} ${ts} -qm ${qm}
            DEPENDS ${ts}
            COMMENT "Compiling the translation ${name}")
        list(APPEND outputs ${qm})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
    set(${target}_outputs ${outputs} PARENT_SCOPE)
endfunction()

file(GLOB translation_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
# A message the translators have not finished is left out, so that it shows in English rather than half
# done.
tessarine_translations(translations ${CMAKE_BINARY_DIR}/share/tessarine/translations ${translation_sources}
                       OPTIONS -nounfinished)
# After the copy of share/, so that the two never write the same folder at once.
add_dependencies(translations share_data)
install(FILES ${translations_outputs} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessarine/translations)
