#include "Subtitles/Details/OnlineSearch/NetworkManagerQt.h"
#include "Subtitles/Details/OnlineSearch/RedirectRules.h"

#include "App/Configuration.h"
#include "Support/OnlineServer/Archives.h"
#include "Support/OnlineServer/OnlineServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <array>
#include <map>
#include <random>

namespace Korvex::Converter::Subtitles::Details
{

namespace
{

using namespace std::chrono_literals;
using Testing::Deflate;
using Testing::Gzip;
using Testing::HttpReply;
using Testing::HttpRequest;
using Testing::OnlineServer;
using Reply = QNetworkReply;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool IS_MEMORY_MEASURABLE = false; // sanitizers keep what was freed
#else
constexpr bool IS_MEMORY_MEASURABLE = true;
#endif
constexpr NetworkLimits LIMITS{5s, 1024 * 1024, 5};

/// How an exchange ended, and what its reply gave away.
struct Ending
{
    Reply::NetworkError error;
    std::string text;
    int status;
    QUrl url;
    QByteArray retryAfter;
    QByteArray body;
};

/// Waits for the reply, holds it to what every reply promises, and deletes it.
Ending Wait(QNetworkReply* reply)
{
    std::unique_ptr<QNetworkReply> const owner(reply);
    int finishedCount = 0;
    int errorCount = 0;
    QEventLoop loop;
    QObject::connect(reply, &Reply::errorOccurred, &loop, [&] { ++errorCount; });
    QObject::connect(reply, &Reply::finished, &loop, [&] { ++finishedCount, loop.quit(); });
    QTimer::singleShot(30s, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::processEvents();
    EXPECT_TRUE(reply->isFinished());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(errorCount, reply->error() == Reply::NoError ? 0 : 1);

    qint64 const available = reply->bytesAvailable();
    QByteArray const peeked = reply->peek(100);
    int const status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Ending ending{reply->error(), reply->errorString().toStdString(), status,
                  reply->url(),   reply->rawHeader("Retry-After"),    reply->readAll()};
    EXPECT_EQ(available, ending.body.size());
    EXPECT_EQ(peeked, ending.body.left(100));
    return ending;
}

QNetworkRequest MakeRequest(QString const& url)
{
    QNetworkRequest request{QUrl(url)};
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    request.setAttribute(QNetworkRequest::FollowRedirectsAttribute, true);
    QT_WARNING_POP
    return request;
}

Ending Fetch(QString const& url, NetworkLimits const& limits = LIMITS)
{
    return Wait(NetworkManagerQt(limits, PostBody::Form).Get(MakeRequest(url)));
}

/// Answers with the reply that the path names.
OnlineServer::Handler Serve(std::map<QByteArray, HttpReply> const& replies)
{
    return [replies](HttpRequest const& request)
    {
        auto const found = replies.find(request.target);
        return found == replies.end() ? HttpReply(404, "nothing here") : found->second;
    };
}

HttpReply MakeEncoded(QByteArray const& encoding, QByteArray const& bytes)
{
    return HttpReply(200, bytes, {{"Content-Encoding", encoding}});
}

HttpReply MakeChunked(QByteArray const& body, int pieceBytes, int pauseMs, qint64 dropAfterBytes = -1)
{
    HttpReply reply(200, body);
    reply.isChunked = true;
    reply.pieceBytes = pieceBytes;
    reply.pauseMs = pauseMs;
    reply.dropAfterBytes = dropAfterBytes;
    return reply;
}

HttpReply MakeRedirect(QByteArray const& location, int status = 302, int delayMs = 0)
{
    HttpReply reply(status, "moved", {{"Location", location}});
    reply.delayMs = delayMs;
    return reply;
}

/// A number of /proc/self/status: "VmHWM", "VmRSS" (KiB) or "Threads".
int ReadProcess(QByteArray const& name)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QByteArray const text = file.readAll();
    return text.mid(text.indexOf('\n' + name + ':') + name.size() + 2).simplified().split(' ').first().toInt();
}

class NetworkManagerTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { m_application = std::make_unique<QCoreApplication>(m_argumentCount, nullptr); }
    static void TearDownTestSuite() { m_application.reset(); }

    static inline int m_argumentCount = 0;
    static inline std::unique_ptr<QCoreApplication> m_application;
};

TEST_F(NetworkManagerTest, DeliversWholeBodiesOnAnyThread)
{
    QByteArray text;
    for (int line = 0; line < 2000; ++line)
        text += "a line of some length, number " + QByteArray::number(line) + '\n';
    QByteArray const zlib = Deflate(text);
    HttpReply zlibInBytes = MakeChunked(zlib, 1, 0);
    zlibInBytes.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
    std::map<QByteArray, HttpReply> const replies{
        {"/plain", HttpReply(200, text)},
        {"/chunked", MakeChunked(text, 0, 0)},
        {"/gzip", MakeEncoded("gzip", Gzip(text))},
        {"/two-members", MakeEncoded("x-gzip", Gzip(text.left(500)) + Gzip(text.mid(500)))},
        {"/padded", MakeEncoded("GZIP", Gzip(text) + QByteArray(7, '\0'))},
        {"/zlib", MakeEncoded("deflate", zlib)},
        {"/zlib-bytes", zlibInBytes},
        {"/raw", MakeEncoded("deflate", zlib.mid(2).chopped(4))},
        {"/charset", MakeEncoded("utf-8", text)},
        {"/empty", MakeEncoded("gzip", {})},
    };
    OnlineServer const server(Serve(replies));
    auto const fetchAll = [&]
    {
        for (auto const& [path, unused] : replies)
        {
            auto const ending = Fetch(server.GetUrl() + path);
            EXPECT_EQ(ending.error, Reply::NoError) << path.data() << ending.text;
            EXPECT_EQ(ending.body, path == "/empty" ? QByteArray{} : text) << path.data();
        }
    };
    fetchAll();
    int const threads = ReadProcess("Threads");
    std::unique_ptr<QThread> const thread(QThread::create(fetchAll));
    thread->start();
    thread->wait();
    // A thread that has been waited for may take a moment longer to leave the system.
    for (int wait = 0; wait < 500 && ReadProcess("Threads") > threads; ++wait)
        QThread::msleep(10);
    EXPECT_EQ(ReadProcess("Threads"), threads) << "an access manager outlived its thread";
}

TEST_F(NetworkManagerTest, TellsHalfABodyFromAWholeOne)
{
    QByteArray const text(5000, 'x');
    HttpReply cut(200, text);
    cut.dropAfterBytes = 3000;
    HttpReply silent;
    silent.dropsInsteadOfAnswer = true;
    OnlineServer const server(Serve({
        {"/length", cut},
        {"/chunks", MakeChunked(text, 1000, 20, 3000)},
        {"/gzip", MakeEncoded("gzip", Gzip(text).chopped(9))},
        {"/deflate", MakeEncoded("deflate", Deflate(text).chopped(9))},
        {"/one-byte", MakeEncoded("deflate", "x")},
        {"/head", silent},
        {"/garbage", MakeEncoded("gzip", "no such thing as gzip")},
    }));
    for (int round = 0; round < 20; ++round)
    {
        for (char const* const path : {"/length", "/chunks", "/gzip", "/deflate", "/one-byte", "/head"})
            EXPECT_EQ(Fetch(server.GetUrl() + path).error, Reply::RemoteHostClosedError) << path;
    }
    EXPECT_EQ(Fetch(server.GetUrl() + "/garbage").error, Reply::ProtocolFailure);
}

TEST_F(NetworkManagerTest, CutsOffAtTheLimitWhateverTheCompression)
{
    auto const limit = static_cast<int>(LIMITS.replyBytes);
    OnlineServer const server(Serve({
        {"/fits", HttpReply(200, QByteArray(limit, 'x'))},
        {"/announced", HttpReply(200, QByteArray(limit + 1, 'x'))},
        {"/chunked", MakeChunked(QByteArray(limit + 1, 'x'), 0, 0)},
        {"/bomb", MakeEncoded("gzip", Gzip(QByteArray(16 * limit, '\0')).repeated(60))},
    }));
    EXPECT_EQ(Fetch(server.GetUrl() + "/fits").body.size(), limit);
    int const memoryBefore = ReadProcess("VmHWM");
    for (char const* const path : {"/announced", "/chunked", "/bomb"})
    {
        auto const ending = Fetch(server.GetUrl() + path);
        EXPECT_EQ(ending.error, Reply::UnknownServerError) << path;
        EXPECT_THAT(ending.text, testing::HasSubstr(std::to_string(limit)));
        EXPECT_EQ(ending.body.size(), 0);
    }
    EXPECT_TRUE(!IS_MEMORY_MEASURABLE || ReadProcess("VmHWM") - memoryBefore < 16 * 1024) << "KiB for 960 MiB";
}

TEST_F(NetworkManagerTest, EndsLateExchangesAsTimeOut)
{
    HttpReply silent;
    silent.neverAnswers = true;
    OnlineServer const server(Serve({
        {"/silent", silent},
        {"/drip", MakeChunked(QByteArray(1000, 'x'), 1, 20)},
        {"/hops", MakeRedirect("/hops", 302, 80)},
    }));
    for (char const* const path : {"/silent", "/drip", "/hops"})
    {
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(Fetch(server.GetUrl() + path, {300ms, 1024, 5}).error, Reply::TimeoutError) << path;
        EXPECT_GE(clock.elapsed(), 299);
        EXPECT_LT(clock.elapsed(), 2000);
    }
}

TEST_F(NetworkManagerTest, ReportsRefusalsWithBodyAndWithoutSecrets)
{
    OnlineServer const server(
        [](HttpRequest const& request)
        {
            HttpReply reply(request.target.mid(1, 3).toInt(), R"({"message":"no"})", {{"Retry-After", "7"}});
            if (request.target == "/502")
                reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
            return reply;
        });
    QUrl url(server.GetUrl());
    url.setUserInfo(QStringLiteral("person:secret"));
    std::map<int, Reply::NetworkError> const errors{{401, Reply::AuthenticationRequiredError},
                                                    {429, Reply::UnknownContentError},
                                                    {503, Reply::ServiceUnavailableError}};
    for (auto const& [status, error] : errors)
    {
        SCOPED_TRACE(status);
        auto const ending = Fetch(url.toString() + QStringLiteral("/%1?token=secret").arg(status));
        EXPECT_EQ(ending.error, error);
        EXPECT_EQ(ending.status, status);
        EXPECT_EQ(ending.body, R"({"message":"no"})");
        EXPECT_EQ(ending.retryAfter, "7");
        EXPECT_THAT(ending.text, testing::HasSubstr(std::to_string(status)));
        EXPECT_THAT(ending.text, testing::Not(testing::HasSubstr("secret")));
    }
    EXPECT_EQ(Fetch(server.GetUrl() + "/502").error, Reply::UnknownServerError) << "the text is damaged";
    EXPECT_EQ(Fetch(QStringLiteral("http://127.0.0.1:9/")).error, Reply::ConnectionRefusedError);
    for (char const* const other : {"file:///etc/hostname", "ftp://127.0.0.1/x", "data:text/plain,x", "qrc:/x", ""})
    {
        auto const ending = Fetch(QString::fromLatin1(other));
        EXPECT_EQ(ending.error, Reply::ProtocolUnknownError) << other;
        EXPECT_EQ(ending.body, "");
    }
}

TEST_F(NetworkManagerTest, FollowsRedirectsWithTheRequestButNotWithItsSecrets)
{
    OnlineServer const other([](HttpRequest const&) { return HttpReply(200, "other"); });
    OnlineServer server(
        [&other](HttpRequest const& request)
        {
            if (request.target == "/away")
                return MakeRedirect(other.GetUrl().toLatin1() + "/x");
            if (request.target == "/loop")
                return MakeRedirect("/loop");
            if (request.target == "/nowhere")
                return MakeRedirect("");
            if (request.target == "/file")
                return MakeRedirect("file:///etc/hostname");
            int const status = request.target.mid(5).toInt();
            return status ? MakeRedirect("../b%20c?d=%C3%A4", status) : HttpReply(200, "here");
        });
    NetworkManagerQt manager(LIMITS, PostBody::Form);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("file_id"), QStringLiteral("17"));
    auto const post = [&](QByteArray const& path)
    {
        QUrl url(server.GetUrl() + path);
        url.setUserInfo(QStringLiteral("person:secret"));
        QNetworkRequest request = MakeRequest(url.toString());
        for (char const* const header : {"Api-Key", "Authorization", "Cookie", "Accept"})
            request.setRawHeader(header, "secret");
        return Wait(manager.Post(request, form));
    };
    for (int const status : {301, 302, 303, 307, 308})
    {
        auto const ending = post("/a/b/" + QByteArray::number(status));
        EXPECT_EQ(ending.body, "here") << status;
        EXPECT_EQ(ending.url, QUrl(server.GetUrl() + "/a/b%20c?d=%C3%A4"));
        auto const last = server.GetRequests().back();
        EXPECT_EQ(last.target, "/a/b%20c?d=%C3%A4");
        EXPECT_EQ(last.method + ' ' + last.body, "POST file_id=17") << status;
        EXPECT_EQ(last.Header("Api-Key"), "secret");
    }
    EXPECT_EQ(post("/away").body, "other");
    auto const away = other.GetRequests().back();
    for (char const* const header : {"Api-Key", "Authorization", "Cookie"})
        EXPECT_EQ(away.Header(header), "") << header;
    EXPECT_EQ(away.Header("Accept"), "secret");

    server.ForgetRequests();
    EXPECT_EQ(post("/loop").error, Reply::TooManyRedirectsError);
    EXPECT_EQ(server.GetRequests().size(), 1U + LIMITS.redirects);
    EXPECT_EQ(post("/nowhere").error, Reply::ProtocolFailure);
    EXPECT_EQ(post("/file").error, Reply::ProtocolUnknownError);
    auto const unfollowed = Wait(manager.Get(QNetworkRequest(QUrl(server.GetUrl() + "/loop"))));
    EXPECT_EQ(unfollowed.error, Reply::NoError);
    EXPECT_EQ(unfollowed.body, "moved");

    auto const secure = MakeRequest(QStringLiteral("https://person:secret@a.example/x"));
    EXPECT_EQ(FollowRedirect(secure, "http://a.example/x").error, Reply::InsecureRedirectError);
    EXPECT_EQ(FollowRedirect(secure, "y").request.url(), QUrl(QStringLiteral("https://a.example/y")));
    auto open = MakeRequest(QStringLiteral("http://a.example/x"));
    open.setRawHeader("Api-Key", "secret");
    EXPECT_TRUE(FollowRedirect(open, "//a.example:80/y").request.hasRawHeader("Api-Key"));
    EXPECT_FALSE(FollowRedirect(open, "https://a.example/x").request.hasRawHeader("Api-Key"));
}

TEST_F(NetworkManagerTest, SendsWhatTheRequestAsksForAndSaysWhoAsks)
{
    OnlineServer server([](HttpRequest const&) { return HttpReply(200, "x", {{"Set-Cookie", "a=b; Path=/"}}); });
    App::Configuration configuration;
    configuration.isOpenSubtitlesBodyJson = true;
    App::SetActiveConfiguration(configuration);
    NetworkManagerQt json;
    NetworkManagerQt plain(LIMITS, PostBody::Form);
    QUrlQuery const form(QStringLiteral("file_id=17&name=%C3%96l %26+x&code=017&big=9007199254740993"));
    QNetworkRequest request = MakeRequest(server.GetUrl());
    Wait(json.Post(request, form));
    Wait(plain.Post(request, form));
    request.setHeader(QNetworkRequest::UserAgentHeader, "Somebody");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/x-own");
    Wait(plain.Post(request, form));

    auto const requests = server.GetRequests();
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_STREQ(requests[0].body.data(),
                 "{\"big\":\"9007199254740993\",\"code\":\"017\",\"file_id\":17,\"name\":\"Öl &+x\"}");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[1].body, "file_id=17&name=Öl &+x&code=017&big=9007199254740993");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(requests[1].Header("User-Agent").startsWith("Korvex ")) << requests[1].Header("User-Agent").data();
    EXPECT_EQ(requests[2].Header("User-Agent"), "Somebody");
    EXPECT_EQ(requests[2].Header("Content-Type"), "text/x-own");
    EXPECT_EQ(requests[2].Header("Cookie"), "") << "cookies are kept between requests";
}

/// Speaks TLS with a certificate that nobody vouches for, and answers whoever comes that far.
class SelfSignedServer final : public QTcpServer
{
public:
    /// False when this machine cannot make a certificate.
    [[nodiscard]] bool Start()
    {
        QString const arguments =
            QStringLiteral("req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost -keyout %1 -out %1");
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), arguments.arg(GetFile()).split(QLatin1Char(' ')));
        return QSslSocket::supportsSsl() && openssl.waitForFinished() && openssl.exitCode() == 0 &&
               listen(QHostAddress::LocalHost);
    }

protected:
    void incomingConnection(qintptr handle) override
    {
        auto* const socket = new QSslSocket(this);
        connect(socket, &QSslSocket::encrypted, this,
                [socket] { socket->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecret"); });
        socket->setSocketDescriptor(handle);
        socket->setPrivateKey(GetFile());
        socket->setLocalCertificate(GetFile());
        socket->startServerEncryption();
    }

private:
    [[nodiscard]] QString GetFile() const { return m_folder.filePath(QStringLiteral("key-and-certificate.pem")); }

    QTemporaryDir m_folder;
};

TEST_F(NetworkManagerTest, DoesNotTalkToAServerThatNobodyVouchesFor)
{
    SelfSignedServer server;
    if (!server.Start())
        GTEST_SKIP() << "no TLS, or no openssl program to make a certificate";
    auto const ending = Fetch(QStringLiteral("https://localhost:%1/").arg(server.serverPort()));
    EXPECT_EQ(ending.error, Reply::SslHandshakeFailedError);
    EXPECT_THAT(ending.text, testing::HasSubstr("certificate was not accepted"));
    EXPECT_EQ(ending.body, "");
}

TEST_F(NetworkManagerTest, SurvivesEarlyDeletionAndAbort)
{
    OnlineServer const server(Serve({
        {"/0", MakeChunked(QByteArray(20000, 'x'), 1000, 1)},
        {"/1", MakeRedirect("/0", 302, 5)},
    }));
    NetworkManagerQt manager(LIMITS, PostBody::Form);
    std::mt19937 random(17);
    QEventLoop loop;
    for (int round = 0; round < 200; ++round)
    {
        auto* const reply = manager.Get(MakeRequest(server.GetUrl() + QStringLiteral("/%1").arg(round % 2)));
        QTimer::singleShot(static_cast<int>(random() % 30), &loop, &QEventLoop::quit);
        loop.exec();
        if (round % 3 == 0 && !reply->isFinished())
        {
            reply->abort();
            EXPECT_EQ(Wait(reply).error, Reply::OperationCanceledError);
            continue;
        }
        QObject::connect(reply, &Reply::finished, &loop, [] { ADD_FAILURE() << "a deleted reply ended"; });
        delete reply;
        QCoreApplication::processEvents();
    }
    auto* const reply = manager.Get(MakeRequest(QStringLiteral("http://127.0.0.1:9/")));
    QObject::connect(reply, &Reply::errorOccurred, &loop, [&] { delete reply, loop.quit(); });
    loop.exec();
}

TEST_F(NetworkManagerTest, KeepsNothingOfFiveHundredExchanges)
{
    // The server promises to keep the connection and closes it: a stale connection has to be no failure.
    QByteArray const body(10000, 'x');
    HttpReply stale(200, body);
    stale.dropAfterBytes = body.size();
    OnlineServer server(Serve({{"/", HttpReply(200, body)}, {"/stale", stale}}));
    auto const measure = []
    {
        int const files = static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).count());
        return std::array{IS_MEMORY_MEASURABLE ? ReadProcess("VmRSS") : 0, ReadProcess("Threads"), files};
    };
    auto before = measure();
    for (int count = 0; count < 500; ++count)
    {
        auto const ending = Fetch(server.GetUrl() + (count % 3 ? "/" : "/stale"));
        ASSERT_EQ(ending.error, Reply::NoError) << count << ending.text;
        ASSERT_EQ(ending.body, body);
        server.ForgetRequests();
        if (count == 100)
            before = measure();
    }
    auto const after = measure();
    EXPECT_LT(after[0] - before[0], 2048) << "KiB";
    EXPECT_EQ(after[1], before[1]) << "threads";
    EXPECT_LE(after[2], before[2] + 2) << "files";
}

} // namespace

} // namespace Korvex::Converter::Subtitles::Details
