#pragma once
// A named pipe for tests of code that must not wait on one. A reader that opens a pipe with no writer
// waits for one for ever; ReturnsAtOnce gives the code a few seconds and then plays the writer, opening
// and closing the other end, so that a faulty reader sees the end of the file and the test can go on.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TestFifo {
public:
    explicit TestFifo(QString path) : path_(std::move(path)) {
        made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
    }
    bool IsValid() const { return made_; }
    const QString& Path() const { return path_; }

    // Runs `read` on this thread (it may touch widgets) and tells whether it returned without waiting for a
    // writer; a helper thread plays the writer only once the few seconds are up.
    bool ReturnsAtOnce(const std::function<void()>& read) const {
        std::promise<void> finished;
        std::future<void> done = finished.get_future();
        std::atomic_bool waited = false;
        std::thread writer([this, &done, &waited] {
            if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
                return;
            waited = true;
            while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
                const int fd =
                    ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
        });
        struct Finish { // tells the writer even when `read` throws
            std::promise<void>& promise;
            std::thread& thread;
            ~Finish() {
                promise.set_value();
                thread.join();
            }
        };
        {
            const Finish finish{finished, writer};
            read(); // passes on what it throws
        }
        return !waited;
    }

private:
    QString path_;
    bool made_ = false;
};
