#pragma once

#include <filesystem>

// Makes folder the working directory for as long as it lives: the quiz resolves picture paths against the
// folder it starts in, and so does the tool while it looks at a quiz's pictures.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const std::filesystem::path &folder) : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
    }
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

private:
    std::filesystem::path previous;
};
