#pragma once

#include <string>
#include <vector>

// `import-translations DIR`: reads DIR/CSV_Translations.tsv and writes into DIR the generated
// source of the text table and the six character-set files, logging a line for each kind of
// output written. `args` are the words after `import-translations`. Returns 0 on success, 1 when
// the sheet cannot be read or an output cannot be written (told on stderr), 2 on wrong usage.
int RunImportTranslationsCommand(const std::vector<std::string>& args);
