/*
 * Holds the two failure messages of the web API in nine languages and returns the one for the
 * display language. WebApiResponseJob uses them as its error text.
 */
#include "web_api_texts.h"

#include "internationalization/tr.h"

const QString& WebApiTexts::requestTimedOut()
{
    // The table is built on the first call and kept, while the language is resolved on each call.
    // The 30 seconds are written out in all the texts and have to change together with
    // WebApiResponseJob::timeoutMillis.
    static const Tr tr{
        {Tr::German, "Der Kontodienst hat nicht innerhalb von 30 Sekunden geantwortet."},
        {Tr::English, "The account service did not answer within 30 seconds."},
        {Tr::Spanish, "El servicio de la cuenta no respondió en 30 segundos."},
        {Tr::French, "Le service du compte n'a pas répondu dans les 30 secondes."},
        {Tr::Hungarian, "A fiókszolgáltatás 30 másodpercen belül nem válaszolt."},
        {Tr::Russian, "Сервис учётной записи не ответил в течение 30 секунд."},
        {Tr::Turkish, "Hesap hizmeti 30 saniye içinde yanıt vermedi."},
        {Tr::Ukrainian, "Сервіс облікового запису не відповів протягом 30 секунд."},
        {Tr::Chinese, "帐户服务在 30 秒内没有响应。"},
    };
    return tr.toString();
}

const QString& WebApiTexts::replyTooLarge()
{
    // Names no size, so the texts still hold if AccountWebApi::maxReplyBodyBytes changes.
    static const Tr tr{
        {Tr::German, "Die Antwort des Kontodienstes war zu groß."},
        {Tr::English, "The account service's answer was too large."},
        {Tr::Spanish, "La respuesta del servicio de la cuenta era demasiado grande."},
        {Tr::French, "La réponse du service du compte était trop volumineuse."},
        {Tr::Hungarian, "A fiókszolgáltatás válasza túl nagy volt."},
        {Tr::Russian, "Ответ сервиса учётной записи слишком велик."},
        {Tr::Turkish, "Hesap hizmetinin yanıtı çok büyüktü."},
        {Tr::Ukrainian, "Відповідь сервісу облікового запису завелика."},
        {Tr::Chinese, "帐户服务的响应过大。"},
    };
    return tr.toString();
}
