/*
 * Holds the wording of the error report windows, one function for each text, all generated from a
 * single macro. Each function owns a table of translations that is built on its first call and
 * then kept, while toString() runs on every call, so no chosen language is cached here. A widget
 * that has already copied a text into a label keeps it until it is built again or the text is set
 * again. Some texts hold numbered placeholders, and one holds link markup; filling these in and
 * escaping the plain texts for rich-text labels is left to the callers.
 */
#include "error_report_texts.h"

#include "internationalization/tr.h"

// Turkish, Hungarian, Spanish and Ukrainian stay empty and show English.
#define QM_TEXT(name, en, ru, zh, de, fr)                                                          \
    QString ErrorReportTexts::name()                                                               \
    {                                                                                              \
        static const Tr tr{{Tr::English, en},   {Tr::Russian, ru}, {Tr::Chinese, zh},              \
                           {Tr::German, de},    {Tr::French, fr},  {Tr::Turkish, ""},              \
                           {Tr::Hungarian, ""}, {Tr::Spanish, ""}, {Tr::Ukrainian, ""}};           \
        return tr.toString();                                                                      \
    }

// The arguments go by position: name, English, Russian, Chinese, German, French. All but the name
// are string literals, so two swapped translations still compile and show up only as the wrong
// language. The name must match a declaration in ErrorReportTexts. A text split over several lines
// is joined with nothing in between, so each piece needs its own trailing space, as in "in order "
// followed by "to fix it". Every translation must keep the placeholders of the English text:
// contactSupportChat takes %1 and %2 inside its link tag, and a language without %2 would show a
// link that leads nowhere.
QM_TEXT(copyToClipboard, "Copy to Clipboard", "Копировать в буфер обмена", "复制到剪贴板",
        "In die Zwischenablage kopieren", "Copier dans le presse-papiers")
QM_TEXT(errorOccurredWhileSending, "Error occurred while sending error report",
        "При отправке отчёта об ошибке произошла ошибка", "发送错误报告时出错",
        "Beim Senden des Fehlerberichts ist ein Fehler aufgetreten",
        "Une erreur s'est produite lors de l'envoi du rapport d'erreur")
QM_TEXT(errorReport, "Error Report", "Отчёт об ошибке", "错误报告", "Fehlerbericht",
        "Rapport d'erreur")
QM_TEXT(fatalError, "Fatal Error", "Критическая ошибка", "严重错误", "Schwerwiegender Fehler",
        "Erreur fatale")
QM_TEXT(helpUsImprove, "Help us improve for You", "Помогите нам стать лучше для вас",
        "帮助我们为您改进", "Helfen Sie uns, für Sie besser zu werden",
        "Aidez-nous à nous améliorer pour vous")
QM_TEXT(reproduceInstructionsHint,
        "If possible, provide us with instructions on how we can reproduce the problem in order "
        "to fix it",
        "Если возможно, расскажите, как воспроизвести проблему, чтобы мы могли её исправить",
        "如果可能，请告诉我们如何重现该问题，以便我们修复它",
        "Beschreiben Sie nach Möglichkeit, wie wir das Problem nachstellen können, damit wir es "
        "beheben können",
        "Si possible, indiquez-nous comment reproduire le problème afin que nous puissions le "
        "corriger")
QM_TEXT(leaveBlankHint, "Leave this field blank if you don't want to send this information to us",
        "Оставьте поле пустым, если не хотите отправлять нам эти сведения",
        "如果您不想将这些信息发送给我们，请将此字段留空",
        "Lassen Sie dieses Feld leer, wenn Sie uns diese Informationen nicht senden möchten",
        "Laissez ce champ vide si vous ne souhaitez pas nous envoyer ces informations")
QM_TEXT(ok, "Ok", "ОК", "确定", "OK", "OK")
QM_TEXT(contactSupportChat,
        "Please contact us in our <a style='color:%1' href='%2'>support chat</a>.",
        "Пожалуйста, напишите нам в <a style='color:%1' href='%2'>чат поддержки</a>.",
        "请通过我们的<a style='color:%1' href='%2'>支持聊天</a>联系我们。",
        "Bitte schreiben Sie uns in unserem <a style='color:%1' href='%2'>Support-Chat</a>.",
        "Contactez-nous dans notre <a style='color:%1' href='%2'>chat d'assistance</a>.")
QM_TEXT(enterCommentsPrompt, "Please enter your comments, suggestions or additional information:",
        "Введите ваши комментарии, предложения или дополнительные сведения:",
        "请输入您的意见、建议或其他信息：",
        "Bitte geben Sie Ihre Kommentare, Vorschläge oder weitere Informationen ein:",
        "Saisissez vos commentaires, suggestions ou informations complémentaires :")
QM_TEXT(saveAs, "Save as...", "Сохранить как...", "另存为...", "Speichern unter...",
        "Enregistrer sous...")
QM_TEXT(saveErrorReport, "Save Error Report", "Сохранить отчёт об ошибке", "保存错误报告",
        "Fehlerbericht speichern", "Enregistrer le rapport d'erreur")
QM_TEXT(sendLogFilesContent, "Send log files content", "Отправить содержимое файлов журнала",
        "发送日志文件内容", "Inhalt der Protokolldateien senden",
        "Envoyer le contenu des fichiers journaux")
QM_TEXT(sendingErrorReport, "Sending error report...", "Отправка отчёта об ошибке...",
        "正在发送错误报告...", "Fehlerbericht wird gesendet...", "Envoi du rapport d'erreur...")
QM_TEXT(submitInformation, "Submit information", "Отправить сведения", "提交信息",
        "Informationen senden", "Envoyer les informations")
QM_TEXT(technicalInformation, "Technical information that will be sent to us:",
        "Технические сведения, которые будут нам отправлены:", "将发送给我们的技术信息：",
        "Technische Informationen, die an uns gesendet werden:",
        "Informations techniques qui nous seront envoyées :")
QM_TEXT(textFiles, "Text Files", "Текстовые файлы", "文本文件", "Textdateien", "Fichiers texte")
QM_TEXT(confidentialityNote, "We will treat all information you send as confidential",
        "Все отправленные вами сведения останутся конфиденциальными",
        "我们将对您发送的所有信息严格保密",
        "Wir behandeln alle Informationen, die Sie senden, vertraulich",
        "Toutes les informations que vous envoyez resteront confidentielles")
QM_TEXT(errorReportSent, "Your error report has been sent", "Ваш отчёт об ошибке отправлен",
        "您的错误报告已发送", "Ihr Fehlerbericht wurde gesendet",
        "Votre rapport d'erreur a été envoyé")
QM_TEXT(cannotSaveFile, "The report could not be saved to %1.", "Не удалось сохранить отчёт в %1.",
        "无法将报告保存到 %1。", "Der Bericht konnte nicht unter %1 gespeichert werden.",
        "Impossible d'enregistrer le rapport dans %1.")
