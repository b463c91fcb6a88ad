/*
 * Defines the texts of the options widget and its unsaved-changes question, one macro call per
 * text. Each call expands to a function that keeps its six translations in a local static, built
 * on the first call and reused after that. The static holds the translations, not a chosen string:
 * toString() is asked again on every call.
 */
#include "options_widget/options_widget_texts.h"

#include "internationalization/tr.h"

// The texts go by position: English, German, French, Russian, Turkish, Chinese. Two swapped ones
// still compile and show up under the wrong language. The Turkish parameter is tr_ because the
// body has a variable called tr, which a parameter of that name would replace.
#define QM_OPTIONS_TEXT(name, en, de, fr, ru, tr_, zh)                                             \
    const QString& OptionsWidgetTexts::name()                                                      \
    {                                                                                              \
        static const Tr tr{{Tr::English, en}, {Tr::German, de},   {Tr::French, fr},                \
                           {Tr::Russian, ru}, {Tr::Turkish, tr_}, {Tr::Chinese, zh}};              \
        return tr.toString();                                                                      \
    }

// This line becomes OptionsWidgetTexts::ok(). The first argument must be a name already declared
// in OptionsWidgetTexts, and a further language means extending the macro and every call below.
QM_OPTIONS_TEXT(ok, "Ok", "OK", "OK", "ОК", "Tamam", "确定")
QM_OPTIONS_TEXT(cancel, "Cancel", "Abbrechen", "Annuler", "Отмена", "İptal", "取消")
QM_OPTIONS_TEXT(apply, "Apply", "Übernehmen", "Appliquer", "Применить", "Uygula", "应用")
QM_OPTIONS_TEXT(revert, "Revert", "Zurücksetzen", "Rétablir", "Вернуть", "Geri al", "还原")
QM_OPTIONS_TEXT(options, "Options", "Optionen", "Options", "Настройки", "Seçenekler", "选项")
QM_OPTIONS_TEXT(unsavedChanges, "Unsaved changes", "Nicht gespeicherte Änderungen",
                "Modifications non enregistrées", "Несохранённые изменения",
                "Kaydedilmemiş değişiklikler", "未保存的更改")
QM_OPTIONS_TEXT(youHaveUnsavedChangesInTheFollowingSections,
                "You have unsaved changes in the following sections:",
                "Sie haben nicht gespeicherte Änderungen in folgenden Bereichen:",
                "Vous avez des modifications non enregistrées dans les sections suivantes :",
                "Есть несохранённые изменения в следующих разделах:",
                "Aşağıdaki bölümlerde kaydedilmemiş değişiklikler var:", "以下部分有未保存的更改：")
QM_OPTIONS_TEXT(doYouWantToSaveTheChanges, "Do you want to save the changes?",
                "Möchten Sie die Änderungen speichern?",
                "Voulez-vous enregistrer les modifications ?", "Сохранить изменения?",
                "Değişiklikleri kaydetmek istiyor musunuz?", "是否保存更改？")
QM_OPTIONS_TEXT(save, "Save", "Speichern", "Enregistrer", "Сохранить", "Kaydet", "保存")
QM_OPTIONS_TEXT(dontSave, "Don't Save", "Nicht speichern", "Ne pas enregistrer", "Не сохранять",
                "Kaydetme", "不保存")

#undef QM_OPTIONS_TEXT
