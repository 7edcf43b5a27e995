int radeff_update_placeholder = 0;
