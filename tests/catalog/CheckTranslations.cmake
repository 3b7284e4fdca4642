# Fails when a message of tirilo-catalog would stay English under a German locale, or a count lacks its
# English plural forms: the .ts files are brought up to the sources in a copy (lupdate), and lrelease must
# then find every translation finished. Run by ctest with LUPDATE, LRELEASE, SOURCES (the tool's folder),
# TRANSLATIONS (its translations folder) and WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failed "")
foreach(language de en)
    set(ts "${WORK}/tirilo-catalog_${language}.ts")
    file(COPY_FILE "${TRANSLATIONS}/tirilo-catalog_${language}.ts" "${ts}")
    # The English file holds only the plural forms, which the English source texts leave to it.
    if(language STREQUAL "en")
        set(options -pluralonly)
    else()
        set(options "")
    endif()
    execute_process(COMMAND "${LUPDATE}" ${options} -locations none -no-obsolete "${SOURCES}" -ts "${ts}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${ts}:\n${out}")
    endif()
    execute_process(COMMAND "${LRELEASE}" "${ts}" -qm "${WORK}/tirilo-catalog_${language}.qm"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${language}: ${out}")
    # lrelease counts a translation begun but not done as unfinished, and an empty one as untranslated.
    if(NOT status EQUAL 0 OR NOT out MATCHES "finished and 0 unfinished" OR out MATCHES "untranslated")
        string(APPEND failed " tirilo-catalog_${language}.ts")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "unfinished translations in${failed}: run \"cmake --build build --target "
                        "update_translations\" (and lupdate -pluralonly for the English plural forms), then "
                        "translate what is marked unfinished")
endif()
