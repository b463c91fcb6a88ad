# The spell checker's dictionaries: Debian's Hunspell word lists, laid out as
# "lex/<language>/" beside a program (the folder the spell checker reads), each
# with its package's copyright file. ./dev installs the packages.
set(QM_LEX_SOURCE_DIR /usr/share/hunspell)
# <language folder>|<file name without extension>|<Debian package>
set(QM_LEX_LANGUAGES
  "English (USA)|en_US|hunspell-en-us"
  "German (Germany)|de_DE|hunspell-de-de"
  "French|fr|hunspell-fr-classical"
  "Russian|ru_RU|hunspell-ru"
  "Spanish|es_ES|hunspell-es"
  "Romanian|ro_RO|hunspell-ro")

# qm_lay_out_lex(<target name> <folder>): a target, built by default, that
# copies the dictionaries into <folder>/lex.
function(qm_lay_out_lex name folder)
  set(outputs "")
  set(commands "")
  foreach(language IN LISTS QM_LEX_LANGUAGES)
    string(REPLACE "|" ";" fields "${language}")
    list(GET fields 0 language_folder)
    list(GET fields 1 stem)
    list(GET fields 2 package)
    set(sources
      ${QM_LEX_SOURCE_DIR}/${stem}.aff
      ${QM_LEX_SOURCE_DIR}/${stem}.dic
      /usr/share/doc/${package}/copyright)
    foreach(source IN LISTS sources)
      if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: install the Debian package ${package}.")
      endif()
      get_filename_component(file_name ${source} NAME)
      set(output "${folder}/lex/${language_folder}/${file_name}")
      add_custom_command(OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}/lex/${language_folder}"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${output}"
        DEPENDS ${source}
        VERBATIM)
      list(APPEND outputs "${output}")
    endforeach()
  endforeach()
  add_custom_target(${name} ALL DEPENDS ${outputs})
endfunction()
