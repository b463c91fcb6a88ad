#include "web_api_texts.h"

#include "internationalization/tr.h"

const QString& WebApiTexts::requestTimedOut()
{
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
