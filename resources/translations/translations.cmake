# Translations: one Beamdesk_<code>.ts per language code beside this file.
# The build keeps them up to date with lupdate from the sources of
# beamdesk_core and beamdesk_calibration, compiles them with lrelease and links
# them in as resources under ":/translations/" (Beamdesk_<code>.qm).
# English is the language of the source texts and has no file.
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)

set(BEAMDESK_TRANSLATION_CODES
  fr_FR es_ES de_DE it_IT sv_SE sv_FI ru_RU zh_CN zh_TW ja_JP ko_KR vi_VN)
option(BEAMDESK_UPDATE_TRANSLATIONS "Refresh the .ts files from the sources while building" ON)

set(_bd_ts_files)
foreach(code IN LISTS BEAMDESK_TRANSLATION_CODES)
  list(APPEND _bd_ts_files "${PROJECT_SOURCE_DIR}/resources/translations/Beamdesk_${code}.ts")
endforeach()

if(BEAMDESK_UPDATE_TRANSLATIONS)
  qt5_create_translation(_bd_qm_files ${BEAMDESK_LIB_SOURCES} ${BEAMDESK_CALIBRATION_SOURCES} ${_bd_ts_files}
    OPTIONS -locations none -silent)
else()
  qt5_add_translation(_bd_qm_files ${_bd_ts_files})
endif()

set(_bd_qrc "${CMAKE_CURRENT_BINARY_DIR}/translations.qrc")
set(_bd_qrc_text "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/translations\">\n")
foreach(qm IN LISTS _bd_qm_files)
  get_filename_component(_bd_name "${qm}" NAME)
  string(APPEND _bd_qrc_text "    <file alias=\"${_bd_name}\">${qm}</file>\n")
endforeach()
string(APPEND _bd_qrc_text "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT "${_bd_qrc}" CONTENT "${_bd_qrc_text}")

qt5_add_resources(_bd_qrc_cpp "${_bd_qrc}")
set_source_files_properties(${_bd_qrc_cpp} PROPERTIES SKIP_AUTOGEN ON)
target_sources(beamdesk_resources PRIVATE ${_bd_qrc_cpp})
