#include <gtest/gtest.h>

#include "orvocalcs/orvo_db_class.hpp"

TEST(ProtocolUnitCodes, Smoke) {
    uint16_t status = 9;
    EXPECT_EQ(OrvoCalcs::OrvoDbClass::communicationUnitCodeConvertion(0, 7, &status), 137);
    EXPECT_EQ(status, 0);
}
