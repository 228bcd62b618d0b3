#pragma once
// Marks a read that passes through many pages of a database once, such as a whole table read into memory:
// while it lives, the database's page cache keeps SQLite's default size, so that the read neither fills
// memory with pages it never reads again nor keeps them in place of the pages kept for later statements.
//
//   {
//       dao::PassingRead passing(catalog);
//       ... read every row of PeakCurves ...
//   }
#include <memory>

namespace dao {

class Database;
namespace detail {
class Connection;
}

class PassingRead {
public:
    explicit PassingRead(Database &database);
    ~PassingRead();
    PassingRead(const PassingRead &) = delete;
    PassingRead &operator=(const PassingRead &) = delete;

private:
    std::shared_ptr<detail::Connection> conn_;
};

} // namespace dao
