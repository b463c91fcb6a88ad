/*
 * Supplies the pages' wording in five languages and the web addresses inside it. Each text keeps
 * its translations in a function-local table, built at the first call, and fetches the string from
 * it at each call. The results are HTML fragments: the pages put them into list items, a heading
 * or a paragraph, and TextBrowser shows them. Two kinds of link occur: web addresses filled in
 * through %1, and fixed command addresses that TextBrowser::onAnchorClicked() recognises. The
 * fragments are inserted without escaping, so a literal ampersand or angle bracket has to be
 * written as an entity.
 */
#include "intro_page_texts.h"

#include "built_in_hosts.h"
#include "internationalization/tr.h"

namespace intro_page_impl {

// The host constant has to be the bare name: the scheme is put before it and the slash after it
// here.
QString IntroPageTexts::homePageAddress()
{
    return QStringLiteral("https://") + BuiltInHosts::websiteHost + QStringLiteral("/");
}

// The path brings its own leading slash, so a host constant ending in one would give a double
// slash. noAccountYetWithLink() puts the result into its link.
QString IntroPageTexts::signUpAddress()
{
    return QStringLiteral("https://") + BuiltInHosts::websiteHost +
           QStringLiteral("/signup/index.html");
}

// Built from another host constant than the two addresses above, so moving the website does not
// move the console's link.
QString IntroPageTexts::browserBasedConsoleAddress()
{
    return QStringLiteral("https://") + BuiltInHosts::webConsoleHost + QStringLiteral("/");
}

QString IntroPageTexts::liveChatDescription()
{
    // Adjacent literals are joined without a separator, so the space at the end of a piece is what
    // parts two words. The Chinese text also breaks between characters without one, since a space
    // there would show.
    static const Tr tr{
        {Tr::English,
         "Quillmere Live Chat is the cost effective tool that empowers your customer support "
         "team and helps to boost sales and website credibility. Your website visitors can "
         "easily contact your support team with a click of a mouse and get live assistance "
         "through the Quillmere Live Chat system. <a href='%1'>Learn more...</a>"},
        {Tr::Russian,
         "Quillmere Live Chat — экономичный инструмент, который усиливает вашу службу "
         "поддержки клиентов, помогает увеличить продажи и доверие к сайту. Посетители вашего "
         "сайта легко связываются с вашей службой поддержки одним щелчком мыши и получают "
         "помощь в реальном времени через систему Quillmere Live Chat. "
         "<a href='%1'>Подробнее...</a>"},
        {Tr::Chinese,
         "Quillmere Live Chat 是一款经济高效的工具，可增强您的客户支持团队，帮助提升销售额和网站"
         "可信度。您的网站访客只需点击鼠标即可轻松联系您的支持团队，并通过 Quillmere Live Chat "
         "系统获得实时帮助。<a href='%1'>了解更多...</a>"},
        {Tr::German,
         "Quillmere Live Chat ist das kostengünstige Werkzeug, das Ihr Kundensupport-Team "
         "stärkt und hilft, Umsatz und Glaubwürdigkeit Ihrer Website zu steigern. Die Besucher "
         "Ihrer Website erreichen Ihr Support-Team mit einem Mausklick und erhalten über das "
         "Quillmere Live Chat-System Hilfe in Echtzeit. <a href='%1'>Mehr erfahren...</a>"},
        {Tr::French,
         "Quillmere Live Chat est l'outil économique qui renforce votre équipe d'assistance "
         "client et aide à accroître les ventes et la crédibilité de votre site. Les visiteurs "
         "de votre site contactent facilement votre équipe d'assistance d'un clic de souris et "
         "reçoivent une aide en direct grâce au système Quillmere Live Chat. "
         "<a href='%1'>En savoir plus...</a>"},
    };
    // The marker is replaced after the translation is chosen, so each translation needs its own
    // %1. QString::arg() returns a text without one unchanged and prints a warning; the address
    // would then be missing in that language.
    return tr.toString().arg(homePageAddress());
}

// Shown above the login button on the offline page, and names that button in each language; a new
// caption has to be carried over here.
QString IntroPageTexts::alreadyRegistered()
{
    // The Chinese and German texts quote the caption with typographic quotation marks. Those are
    // ordinary characters to the compiler, where a plain double quote would end the literal and
    // need a backslash or an entity.
    static const Tr tr{
        {Tr::English,
         "If you are already registered, just click Login button and enter your operator "
         "login credentials to become Online and start accepting calls from your website "
         "visitors."},
        {Tr::Russian,
         "Если вы уже зарегистрированы, нажмите кнопку «Войти» и введите свои учётные данные "
         "оператора, чтобы перейти в сеть и начать принимать вызовы посетителей вашего сайта."},
        {Tr::Chinese, "如果您已注册，只需点击“登录”按钮并输入您的操作员登录凭据，即可上线并开始接受"
                      "网站访客的呼叫。"},
        {Tr::German,
         "Wenn Sie bereits registriert sind, klicken Sie einfach auf „Anmelden“ und geben Sie "
         "Ihre Operator-Zugangsdaten ein, um online zu gehen und Anfragen Ihrer "
         "Website-Besucher anzunehmen."},
        {Tr::French,
         "Si vous êtes déjà inscrit, cliquez simplement sur le bouton Connexion et saisissez "
         "vos identifiants d'opérateur pour passer en ligne et commencer à accepter les appels "
         "des visiteurs de votre site."},
    };
    return tr.toString();
}

// The variant for the app store channel, picked by SteadyOfflinePage: it invites to sign up but
// gives no link to do so. Apart from the link it says the same as noAccountYetWithLink(), so a
// change to one belongs in the other too.
QString IntroPageTexts::noAccountYet()
{
    // The trial's length is part of the wording, not a value passed in. Five translations here and
    // five in noAccountYetWithLink() hold it, and a search for the English phrase finds two of
    // these ten.
    static const Tr tr{
        {Tr::English,
         "If you don't have an account yet, you are welcome to signup for a free 10-day trial "
         "and start using the Quillmere Live Chat service."},
        {Tr::Russian,
         "Если у вас ещё нет учётной записи, зарегистрируйтесь для бесплатного 10-дневного "
         "пробного периода и начните пользоваться сервисом Quillmere Live Chat."},
        {Tr::Chinese,
         "如果您还没有帐户，欢迎注册免费 10 天试用，开始使用 Quillmere Live Chat 服务。"},
        {Tr::German,
         "Wenn Sie noch kein Konto haben, melden Sie sich für eine kostenlose 10-Tage-Testphase "
         "an und nutzen Sie den Dienst Quillmere Live Chat."},
        {Tr::French,
         "Si vous n'avez pas encore de compte, inscrivez-vous pour un essai gratuit de 10 jours "
         "et commencez à utiliser le service Quillmere Live Chat."},
    };
    return tr.toString();
}

// The link covers the words that read as the invitation in each language: in German it runs on to
// the particle "an", which closes the verb begun with "melden". When a text is reworded, its tags
// have to move with the words.
QString IntroPageTexts::noAccountYetWithLink()
{
    // The attribute stands in single quotes, so it needs no backslash inside a C++ literal. An
    // apostrophe in the address would therefore end it early.
    static const Tr tr{
        {Tr::English,
         "If you don't have an account yet, you are welcome to <a href='%1'>signup for a free "
         "10-day trial</a> and start using the Quillmere Live Chat service."},
        {Tr::Russian,
         "Если у вас ещё нет учётной записи, <a href='%1'>зарегистрируйтесь для бесплатного "
         "10-дневного пробного периода</a> и начните пользоваться сервисом Quillmere Live "
         "Chat."},
        {Tr::Chinese,
         "如果您还没有帐户，欢迎<a href='%1'>注册免费 10 天试用</a>，开始使用 Quillmere "
         "Live Chat 服务。"},
        {Tr::German,
         "Wenn Sie noch kein Konto haben, <a href='%1'>melden Sie sich für eine kostenlose "
         "10-Tage-Testphase an</a> und nutzen Sie den Dienst Quillmere Live Chat."},
        {Tr::French,
         "Si vous n'avez pas encore de compte, <a href='%1'>inscrivez-vous pour un essai "
         "gratuit de 10 jours</a> et commencez à utiliser le service Quillmere Live Chat."},
    };
    return tr.toString().arg(signUpAddress());
}

// Used as the heading of the failure page. bodyHtml() sets the heading's tags around it, so the
// text brings none and has no full stop.
QString IntroPageTexts::cannotConnectToChatServer()
{
    static const Tr tr{
        {Tr::English, "Cannot connect to the Quillmere Chat Server"},
        {Tr::Russian, "Не удаётся подключиться к чат-серверу Quillmere"},
        {Tr::Chinese, "无法连接到 Quillmere 聊天服务器"},
        {Tr::German, "Keine Verbindung zum Quillmere-Chatserver"},
        {Tr::French, "Impossible de se connecter au serveur de chat Quillmere"},
    };
    return tr.toString();
}

// Ends in a colon because bodyHtml() puts the list of advice right after it.
QString IntroPageTexts::toResolveConnectionProblem()
{
    static const Tr tr{
        {Tr::English, "To resolve connection problem try following:"},
        {Tr::Russian, "Чтобы устранить проблему с подключением, попробуйте следующее:"},
        {Tr::Chinese, "要解决连接问题，请尝试以下操作："},
        {Tr::German, "Um das Verbindungsproblem zu lösen, versuchen Sie Folgendes:"},
        {Tr::French, "Pour résoudre le problème de connexion, essayez ceci :"},
    };
    return tr.toString();
}

QString IntroPageTexts::ensureInternetConnectionIsWorking()
{
    static const Tr tr{
        {Tr::English,
         "Ensure that your Internet connection is working, i.e. you can browse web pages "
         "online using your web browser."},
        {Tr::Russian,
         "Убедитесь, что подключение к Интернету работает, то есть вы можете открывать "
         "веб-страницы в своём браузере."},
        {Tr::Chinese, "请确认您的互联网连接正常，即您可以使用网页浏览器在线浏览网页。"},
        {Tr::German,
         "Stellen Sie sicher, dass Ihre Internetverbindung funktioniert, d. h. dass Sie mit "
         "Ihrem Webbrowser Webseiten aufrufen können."},
        {Tr::French,
         "Vérifiez que votre connexion Internet fonctionne, c'est-à-dire que vous pouvez "
         "consulter des pages web avec votre navigateur."},
    };
    return tr.toString();
}

// The link is a command, not a web page: a click reaches TextBrowser::onAnchorClicked(), which
// triggers the action that checks for a new version.
QString IntroPageTexts::checkForOperatorConsoleUpdates()
{
    // Only the words around and inside the link are translated. The address has to stay the same,
    // letter for letter, in each language: onAnchorClicked() compares the whole string, and one
    // that differs would go to the link opener as a web address.
    static const Tr tr{
        {Tr::English,
         "Check for <a href='http://cmd/live-update'>Quillmere Console Updates</a>. New "
         "version of Quillmere Console with fixed connection problems may be available for "
         "download with the Quillmere Live Update system."},
        {Tr::Russian,
         "Проверьте <a href='http://cmd/live-update'>обновления Quillmere Console</a>. Новая "
         "версия Quillmere Console с исправленными проблемами подключения может быть доступна "
         "для загрузки через систему Quillmere Live Update."},
        {Tr::Chinese,
         "检查 <a href='http://cmd/live-update'>Quillmere Console 更新</a>。修复了连接"
         "问题的 Quillmere Console 新版本可能已可通过 Quillmere Live Update 系统下载。"},
        {Tr::German,
         "Suchen Sie nach <a href='http://cmd/live-update'>Updates für Quillmere Console</a>. "
         "Eine neue Version von Quillmere Console, die Verbindungsprobleme behebt, steht "
         "möglicherweise über das System Quillmere Live Update zum Herunterladen bereit."},
        {Tr::French,
         "Recherchez les <a href='http://cmd/live-update'>mises à jour de Quillmere "
         "Console</a>. Une nouvelle version de Quillmere Console corrigeant les problèmes de "
         "connexion est peut-être disponible au téléchargement via le système Quillmere Live "
         "Update."},
    };
    return tr.toString();
}

// The command in this link opens the network proxy options through the profile, so unlike the
// update check it doesn't depend on the core actions.
QString IntroPageTexts::checkProxySettings()
{
    // In four of the texts the link's tag is split between two literals right after the tag's
    // name. The space that ends the first piece must stay: without it the name and href would run
    // together into one unknown tag, and the link would be lost.
    static const Tr tr{
        {Tr::English,
         "If you connect to the Internet via a proxy server <a "
         "href='http://cmd/check-proxy-settings'>check the Quillmere Console proxy "
         "settings</a>. You may need to enter your proxy address and port, and in some cases "
         "proxy login name and password."},
        {Tr::Russian,
         "Если вы подключаетесь к Интернету через прокси-сервер, <a "
         "href='http://cmd/check-proxy-settings'>проверьте настройки прокси Quillmere "
         "Console</a>. Возможно, потребуется указать адрес и порт прокси, а иногда также имя "
         "пользователя и пароль прокси."},
        {Tr::Chinese,
         "如果您通过代理服务器连接互联网，请<a href='http://cmd/check-proxy-settings'>检查 "
         "Quillmere Console 的代理设置</a>。您可能需要输入代理地址和端口，有时还需要"
         "输入代理登录名和密码。"},
        {Tr::German,
         "Wenn Sie über einen Proxyserver mit dem Internet verbunden sind, <a "
         "href='http://cmd/check-proxy-settings'>prüfen Sie die Proxy-Einstellungen von "
         "Quillmere Console</a>. Eventuell müssen Sie Adresse und Port des Proxys und in "
         "manchen Fällen Benutzername und Passwort des Proxys eingeben."},
        {Tr::French,
         "Si vous vous connectez à Internet via un serveur proxy, <a "
         "href='http://cmd/check-proxy-settings'>vérifiez les paramètres de proxy de "
         "Quillmere Console</a>. Vous devrez peut-être saisir l'adresse et le port du proxy et, "
         "dans certains cas, l'identifiant et le mot de passe du proxy."},
    };
    return tr.toString();
}

// The browser console's address appears twice, as the target and as the visible words of the link,
// so the reader can also copy it or type it on another machine.
QString IntroPageTexts::tryBrowserBasedConsole()
{
    static const Tr tr{
        {Tr::English,
         "Try connecting to the Quillmere server using the browser-based console: "
         "<a href='%1'>%1</a>. If you can connect with the browser-based console but not with "
         "Quillmere Console, a firewall or antivirus program may be blocking Quillmere "
         "Console."},
        {Tr::Russian,
         "Попробуйте подключиться к серверу Quillmere через консоль в браузере: "
         "<a href='%1'>%1</a>. Если консоль в браузере подключается, а Quillmere Console нет, "
         "возможно, Quillmere Console блокирует межсетевой экран или антивирусная программа."},
        {Tr::Chinese, "请尝试使用基于浏览器的控制台连接 Quillmere 服务器：<a href='%1'>%1</a>。如果"
                      "基于浏览器的控制台可以连接而 Quillmere Console 不能，则可能是防火墙或防病毒"
                      "程序阻止了 Quillmere Console。"},
        {Tr::German,
         "Versuchen Sie, sich über die browserbasierte Konsole mit dem Quillmere-Server zu "
         "verbinden: <a href='%1'>%1</a>. Wenn die browserbasierte Konsole eine Verbindung "
         "herstellt, Quillmere Console aber nicht, blockiert möglicherweise eine Firewall oder "
         "ein Antivirenprogramm Quillmere Console."},
        {Tr::French,
         "Essayez de vous connecter au serveur Quillmere avec la console dans le navigateur : "
         "<a href='%1'>%1</a>. Si la console dans le navigateur se connecte mais pas Quillmere "
         "Console, un pare-feu ou un antivirus bloque peut-être Quillmere Console."},
    };
    // One arg() call fills both places: it replaces each occurrence of the lowest numbered marker,
    // here %1. Had the second place been written %2, it would stay in the text and need an
    // argument of its own.
    return tr.toString().arg(browserBasedConsoleAddress());
}

QString IntroPageTexts::firewallOrAntivirus()
{
    // The quotation marks around the two quoted words are HTML entities, which also spares the C++
    // literals a backslash. They show as marks because listItem() inserts the text as it is; put
    // through HtmlUtil::escape() like the log records, the reader would see the entities' source.
    static const Tr tr{
        {Tr::English,
         "If you're using personal firewall or antivirus software, try to disable it "
         "temporarily to make sure that it is not blocking Quillmere Console from accessing "
         "the Internet. You may need to explicitly &quot;allow&quot; Quillmere Console, or "
         "mark it as a &quot;trusted&quot; program in your firewall or antivirus software "
         "settings. In some cases it may be required to restart your computer after you "
         "change settings in firewall or antivirus software."},
        {Tr::Russian,
         "Если вы используете персональный межсетевой экран или антивирусную программу, "
         "временно отключите их, чтобы убедиться, что они не мешают Quillmere Console выходить "
         "в Интернет. Возможно, потребуется явно &quot;разрешить&quot; Quillmere Console или "
         "отметить её как &quot;доверенную&quot; программу в настройках межсетевого экрана или "
         "антивируса. Иногда после изменения этих настроек требуется перезагрузить компьютер."},
        {Tr::Chinese,
         "如果您使用个人防火墙或防病毒软件，请尝试暂时禁用它，以确认它没有阻止 Quillmere "
         "Console 访问互联网。您可能需要在防火墙或防病毒软件的设置中明确&quot;允许&quot;"
         " Quillmere Console，或将其标记为&quot;受信任&quot;的程序。某些情况下，更改防火"
         "墙或防病毒软件的设置后需要重新启动计算机。"},
        {Tr::German,
         "Wenn Sie eine persönliche Firewall oder Antivirensoftware verwenden, deaktivieren "
         "Sie sie vorübergehend, um sicherzugehen, dass sie Quillmere Console nicht den "
         "Zugang zum Internet versperrt. Eventuell müssen Sie Quillmere Console in den "
         "Einstellungen der Firewall oder Antivirensoftware ausdrücklich &quot;zulassen&quot; "
         "oder als &quot;vertrauenswürdig&quot; markieren. In manchen Fällen ist nach dem "
         "Ändern dieser Einstellungen ein Neustart des Computers nötig."},
        {Tr::French,
         "Si vous utilisez un pare-feu personnel ou un antivirus, désactivez-le "
         "temporairement pour vous assurer qu'il n'empêche pas Quillmere Console d'accéder à "
         "Internet. Vous devrez peut-être &quot;autoriser&quot; explicitement Quillmere "
         "Console ou la marquer comme programme &quot;de confiance&quot; dans les paramètres "
         "du pare-feu ou de l'antivirus. Dans certains cas, il faut redémarrer l'ordinateur "
         "après avoir modifié ces paramètres."},
    };
    return tr.toString();
}

// The last item of the advice. The text describes what follows: the report carries the details of
// the attempts and can be reviewed and commented on before it is sent. A change to that procedure
// has to be made in all five translations.
QString IntroPageTexts::submitErrorReport()
{
    // One piece of the German text ends in a hyphen with no space after it, so that the compound
    // word closes up when the literals are joined. Re-wrapping must keep that join as it is.
    static const Tr tr{
        {Tr::English,
         "If you still cannot connect to the chat server, please submit error report with "
         "connection attempt details to the Quillmere customer service. You will be able to "
         "review the information and add your comments before submitting. Our engineers will "
         "analyze this information and fix the problem. Please contact us in our support chat "
         "after you send the error report."},
        {Tr::Russian,
         "Если подключиться к чат-серверу всё ещё не удаётся, отправьте в службу поддержки "
         "Quillmere отчёт об ошибке с подробностями попыток подключения. Перед отправкой вы "
         "сможете просмотреть сведения и добавить комментарии. Наши инженеры изучат их и "
         "устранят проблему. После отправки отчёта свяжитесь с нами в чате поддержки."},
        {Tr::Chinese,
         "如果仍无法连接到聊天服务器，请向 Quillmere 客户服务提交包含连接尝试详情的错误"
         "报告。提交前您可以查看这些信息并添加说明。我们的工程师会分析这些信息并解决"
         "问题。发送错误报告后，请在我们的支持聊天中联系我们。"},
        {Tr::German,
         "Wenn Sie sich weiterhin nicht mit dem Chatserver verbinden können, senden Sie bitte "
         "einen Fehlerbericht mit den Details der Verbindungsversuche an den Quillmere-"
         "Kundendienst. Sie können die Angaben vor dem Senden prüfen und kommentieren. Unsere "
         "Techniker werten sie aus und beheben das Problem. Bitte melden Sie sich nach dem "
         "Senden des Fehlerberichts in unserem Support-Chat."},
        {Tr::French,
         "Si vous ne parvenez toujours pas à vous connecter au serveur de chat, envoyez un "
         "rapport d'erreur avec le détail des tentatives de connexion au service client "
         "Quillmere. Vous pourrez relire les informations et ajouter vos commentaires avant "
         "l'envoi. Nos ingénieurs les analyseront et corrigeront le problème. Contactez-nous "
         "ensuite dans notre chat d'assistance."},
    };
    return tr.toString();
}

} // namespace intro_page_impl
