// Serves one page on 127.0.0.1 for the whole-program session tests. It prints
// the port it listens on, answers every request with the page, and ends by
// itself after the given number of seconds in case nobody stops it.
//
//   page_server TITLE SECONDS

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// The page draws with WebGL as well, so that the engine compiles shaders of
// its own and not only those of its compositor.
QByteArray page(const QByteArray &title)
{
    return "<!DOCTYPE html><html><head><title>" + title + "</title></head><body><h1>" + title +
           "</h1><canvas id=c width=64 height=64></canvas><script>"
           "var g=document.getElementById('c').getContext('webgl');"
           "if(g){var s=function(t,x){var h=g.createShader(t);g.shaderSource(h,x);"
           "g.compileShader(h);return h;};var p=g.createProgram();"
           "g.attachShader(p,s(g.VERTEX_SHADER,'attribute vec2 a;void "
           "main(){gl_Position=vec4(a,0,1);}'));"
           "g.attachShader(p,s(g.FRAGMENT_SHADER,'void main(){gl_FragColor=vec4(0,.5,1,1);}'));"
           "g.linkProgram(p);g.useProgram(p);g.bindBuffer(g.ARRAY_BUFFER,g.createBuffer());"
           "g.bufferData(g.ARRAY_BUFFER,new Float32Array([-1,-1,1,-1,0,1]),g.STATIC_DRAW);"
           "g.enableVertexAttribArray(0);g.vertexAttribPointer(0,2,g.FLOAT,false,0,0);"
           "g.drawArrays(g.TRIANGLES,0,3);}</script></body></html>";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: page_server TITLE SECONDS\n");
        return 2;
    }
    const QByteArray body = page(argv[1]);

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "page_server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    std::printf("%u\n", server.serverPort());
    std::fflush(stdout);

    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, body] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
                const QByteArray request =
                    socket->property("request").toByteArray() + socket->readAll();
                socket->setProperty("request", request);
                if (!request.contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: "
                              "close\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    });
    QTimer::singleShot(std::atoi(argv[2]) * 1000, &application, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
