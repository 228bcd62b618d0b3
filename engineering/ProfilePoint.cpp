#include "engineering/ProfilePoint.h"

#include <utility>

bool ProfilePoint::CopyFrom(const ProfilePoint &other)
{
    c_ = other.c_;
    profileId_ = other.profileId_;
    return true;
}

bool ProfilePoint::Swap(ProfilePoint &other) noexcept
{
    std::swap(c_, other.c_);
    return true;
}
