#pragma once
// A named pipe for tests of code that must not wait on one. A reader that opens a pipe with no writer
// waits for one for ever; ReturnsAtOnce gives the code a few seconds and then plays the writer, opening
// and closing the other end, so that a faulty reader sees the end of the file and the test can go on.
#include <QFile>
#include <QString>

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

    // Runs `read` and tells whether it returned without waiting for a writer.
    bool ReturnsAtOnce(const std::function<void()>& read) const {
        std::packaged_task<void()> task(read);
        std::future<void> done = task.get_future();
        std::thread thread(std::move(task));
        const bool atOnce = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
        thread.join();
        done.get(); // passes on what `read` threw
        return atOnce;
    }

private:
    QString path_;
    bool made_ = false;
};
