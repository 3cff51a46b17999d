# The translation catalogue is kept as one reviewable table
# (tivask_app/i18n/catalogue.tsv) and compiled into tivask_app at build time.
# The generator fails the build on a malformed key, an empty, multi-line or
# over-long text, or placeholders that differ from the English text.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(i18n_source_dir ${CMAKE_SOURCE_DIR}/tivask_app/i18n)
set(i18n_output_dir ${CMAKE_BINARY_DIR}/generated/mirvol_i18n)
add_custom_command(
  OUTPUT ${i18n_output_dir}/catalogue_generated.h ${i18n_output_dir}/catalogue_generated.cpp
  COMMAND Python3::Interpreter ${i18n_source_dir}/generate_catalogue.py
          ${i18n_source_dir}/catalogue.tsv ${i18n_output_dir}
  DEPENDS ${i18n_source_dir}/generate_catalogue.py ${i18n_source_dir}/catalogue.tsv
  COMMENT "Generating the translation catalogue"
  VERBATIM)
target_sources(tivask_app PRIVATE
  ${i18n_output_dir}/catalogue_generated.h ${i18n_output_dir}/catalogue_generated.cpp)
target_include_directories(tivask_app PUBLIC ${CMAKE_BINARY_DIR}/generated)

# English literals handed to translate_text must have a catalogue entry, or the
# text stays English in the nine other languages.
add_test(NAME i18n.literals_in_catalogue
  COMMAND Python3::Interpreter ${i18n_source_dir}/check_literals.py
          ${i18n_source_dir}/catalogue.tsv ${CMAKE_SOURCE_DIR})
add_test(NAME i18n.generator_refuses_faulty_catalogues
  COMMAND Python3::Interpreter ${i18n_source_dir}/generate_catalogue_test.py)
add_test(NAME i18n.literal_check_lists_missing_texts
  COMMAND Python3::Interpreter ${i18n_source_dir}/check_literals_test.py)

# Display widths of characters, for cutting names to a number of columns.
pkg_check_modules(I18N_UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
target_link_libraries(tivask_app PUBLIC PkgConfig::I18N_UTF8PROC)
